// The record stream of command lists: order, trailing elements, records larger than a block, and
// reuse of the blocks after clearing.
#include "CommandRecords.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace D3D12OnVulkan;

// Records the viewports' widths as they come back, with the counts of the other records.
std::vector<float> widthsOf(const CommandStream& stream)
{
    std::vector<float> widths;
    stream.forEach([&](const CommandHeader& header) {
        if (header.type == CommandType::Draw) {
            widths.push_back(-float(recordOf<DrawCommand>(header).vertexCount));
            return;
        }
        ASSERT_EQ(header.type, CommandType::SetViewports);
        const auto& record = recordOf<SetViewportsCommand>(header);
        for (const D3D12_VIEWPORT& viewport :
            CommandStream::elementsOf<SetViewportsCommand, D3D12_VIEWPORT>(record, record.count))
            widths.push_back(viewport.Width);
    });
    return widths;
}

void appendViewports(CommandStream& stream, UINT count, float firstWidth)
{
    D3D12_VIEWPORT* viewports = nullptr;
    stream.append<SetViewportsCommand>(count, &viewports).count = count;
    for (UINT i = 0; i < count; ++i)
        viewports[i] = {0, 0, firstWidth + float(i), 1, 0, 1};
}

TEST(CommandStreamTest, RecordsComeBackInOrderAcrossBlocksAndAfterClearing)
{
    CommandStream stream;
    std::vector<float> expected;
    for (int round = 0; round < 2; ++round) {
        stream.clear();
        expected.clear();
        // Enough small records to fill several blocks, one record larger than a block, then more.
        for (UINT i = 0; i < 5000; ++i) {
            stream.append<DrawCommand>().vertexCount = i;
            expected.push_back(-float(i));
            if (i % 7 == 0) {
                appendViewports(stream, 3, float(i));
                for (UINT k = 0; k < 3; ++k)
                    expected.push_back(float(i + k));
            }
            if (i == 2500) {
                appendViewports(stream, 4000, 1e6f);
                for (UINT k = 0; k < 4000; ++k)
                    expected.push_back(1e6f + float(k));
            }
        }
        EXPECT_EQ(widthsOf(stream), expected) << "round " << round;
    }
    stream.clear();
    EXPECT_EQ(stream.size(), 0u);
    EXPECT_TRUE(widthsOf(stream).empty());
}

} // namespace
