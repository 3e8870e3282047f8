// Command lists: resource barriers over the state table, the debug layer's reports of wrong
// states, and the recording checks that make Close fail.
#include "GpuDevice.hpp"

#include <functional>

namespace {

// Gives the tests one upload and one readback buffer, sized by fill for a given texture. fill has
// to run before copyIn and copyOut, which use these buffers with the layouts it returned.
class CommandListTest : public GpuDeviceTest {
protected:
    // Fills every subresource of a texture in the copy-destination state from an upload buffer.
    void fill(
        ID3D12Resource* texture, UINT count, std::vector<D3D12_PLACED_SUBRESOURCE_FOOTPRINT>& layouts, Bytes& data)
    {
        D3D12_RESOURCE_DESC desc = texture->GetDesc();
        layouts.resize(count);
        UINT64 total = 0;
        // Lays the subresources out one after another as texture copies need them, with row
        // pitches that are multiples of 256. A row of 32 four-byte texels has 128 bytes of data
        // but takes 256 in the buffer.
        device->GetCopyableFootprints(&desc, 0, count, 0, layouts.data(), nullptr, nullptr, &total);
        data = pattern(total, count);
        // Both buffers have the full size, so one layout serves for the way in and the way out,
        // and the bytes can be compared at equal offsets.
        upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, total);
        readback = createBuffer(D3D12_HEAP_TYPE_READBACK, total);
        write(upload.get(), data);
    }

    void copyIn(ID3D12GraphicsCommandList* list, ID3D12Resource* texture, UINT subresource,
        const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout)
    {
        copyIntoTexture(list, texture, subresource, upload.get(), layout);
    }

    void copyOut(ID3D12GraphicsCommandList* list, ID3D12Resource* texture, UINT subresource,
        const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout)
    {
        copyIntoBuffer(list, readback.get(), layout, texture, subresource);
    }

    // Members rather than locals of fill, because they must live until the GPU has finished the
    // copies recorded with them.
    ComPointer<ID3D12Resource> upload;
    ComPointer<ID3D12Resource> readback;
};

TEST_F(CommandListTest, BarrierSequenceOverSeveralListsIsAcceptedAndKeepsTheData)
{
    // Three mips, two layers: subresources move apart, then together again, over three submissions.
    ComPointer<ID3D12Resource> texture =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 32, 32, 3, 2), D3D12_RESOURCE_STATE_COPY_DEST);
    ASSERT_TRUE(texture);
    ComPointer<ID3D12Resource> buffer = createBuffer(D3D12_HEAP_TYPE_DEFAULT, 1024);
    std::vector<D3D12_PLACED_SUBRESOURCE_FOOTPRINT> layouts;
    Bytes data;
    // Three mips times two layers make six subresources, numbered mip + layer * 3: index 4 is mip
    // 1 of layer 1.
    fill(texture.get(), 6, layouts, data);
    // The count runs on, so the test compares it with its value at the start instead of with zero.
    std::uint64_t usageErrors = D3D12OnVulkan::diagnosticCounts().usageErrors;
    constexpr auto shaderRead =
        D3D12_RESOURCE_STATE_NON_PIXEL_SHADER_RESOURCE | D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE;

    execute([&](ID3D12GraphicsCommandList* list) {
        for (UINT i = 0; i < 6; ++i)
            copyIn(list, texture.get(), i, layouts[i]);
        // Splits the texture into three states: subresource 0 becomes a copy source, 1 is for
        // pixel shaders alone, and 2 to 5 are for both kinds of shader stages.
        std::vector<D3D12_RESOURCE_BARRIER> barriers = {
            transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE, 0),
            transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE, 1)};
        for (UINT i = 2; i < 6; ++i)
            barriers.push_back(transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, shaderRead, i));
        barriers.push_back(transition(buffer.get(), D3D12_RESOURCE_STATE_COMMON, D3D12_RESOURCE_STATE_COPY_DEST));
        list->ResourceBarrier(static_cast<UINT>(barriers.size()), barriers.data());
    });
    // The before states here are those the previous submission left behind, so the test also
    // covers states carried from one list to the next. Subresource 0 is already a copy source and
    // needs no barrier.
    execute([&](ID3D12GraphicsCommandList* list) {
        std::vector<D3D12_RESOURCE_BARRIER> barriers = {
            transition(texture.get(), D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE, D3D12_RESOURCE_STATE_COPY_SOURCE, 1)};
        for (UINT i = 2; i < 6; ++i)
            barriers.push_back(transition(texture.get(), shaderRead, D3D12_RESOURCE_STATE_COPY_SOURCE, i));
        barriers.push_back(transition(buffer.get(), D3D12_RESOURCE_STATE_COPY_DEST,
            D3D12_RESOURCE_STATE_VERTEX_AND_CONSTANT_BUFFER | D3D12_RESOURCE_STATE_INDEX_BUFFER));
        // The record is zeroed, so its resource is null, which in Direct3D 12 makes the barrier
        // apply to unordered access of any resource.
        D3D12_RESOURCE_BARRIER uav{};
        uav.Type = D3D12_RESOURCE_BARRIER_TYPE_UAV;
        barriers.push_back(uav);
        list->ResourceBarrier(static_cast<UINT>(barriers.size()), barriers.data());
        // One barrier for the whole texture names a single before state. It comes in a call of its
        // own, after the barriers above have brought all six subresources back to the copy-source
        // state.
        D3D12_RESOURCE_BARRIER all =
            transition(texture.get(), D3D12_RESOURCE_STATE_COPY_SOURCE, D3D12_RESOURCE_STATE_COMMON);
        list->ResourceBarrier(1, &all);
    });
    execute([&](ID3D12GraphicsCommandList* list) {
        // Copies may use the common state without a barrier.
        for (UINT i = 0; i < 6; ++i)
            copyOut(list, texture.get(), i, layouts[i]);
        D3D12_RESOURCE_BARRIER back = transition(buffer.get(),
            D3D12_RESOURCE_STATE_VERTEX_AND_CONSTANT_BUFFER | D3D12_RESOURCE_STATE_INDEX_BUFFER,
            D3D12_RESOURCE_STATE_COMMON);
        list->ResourceBarrier(1, &back);
    });

    // A correct sequence must not add a single report.
    EXPECT_EQ(D3D12OnVulkan::diagnosticCounts().usageErrors, usageErrors);
    Bytes back = read(readback.get(), 0, data.size());
    for (UINT i = 0; i < 6; ++i) {
        // Compares row by row and leaves out the padding, which a texture copy does not write. For
        // mip 0 that is 128 bytes out of each 256-byte row, for mip 1 64 bytes.
        for (UINT row = 0; row < layouts[i].Footprint.Height; ++row) {
            UINT64 start = layouts[i].Offset + UINT64(row) * layouts[i].Footprint.RowPitch;
            ASSERT_TRUE(std::equal(
                data.begin() + start, data.begin() + start + layouts[i].Footprint.Width * 4, back.begin() + start))
                << "subresource " << i << " row " << row;
        }
    }
}

TEST_F(CommandListTest, DebugLayerReportsWrongStatesWhileTheCopiesStillWork)
{
    // The test looks for reports of the debug layer, so there is nothing to check without it.
    if (!debugLayer)
        GTEST_SKIP() << "the debug layer is not installed";
    ComPointer<ID3D12Resource> texture =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16), D3D12_RESOURCE_STATE_COPY_DEST);
    std::vector<D3D12_PLACED_SUBRESOURCE_FOOTPRINT> layouts;
    Bytes data;
    fill(texture.get(), 1, layouts, data);
    std::uint64_t usageErrors = D3D12OnVulkan::diagnosticCounts().usageErrors;

    // Capturing starts after the setup, so the text holds what recording and executing this list
    // report.
    testing::internal::CaptureStderr();
    execute([&](ID3D12GraphicsCommandList* list) {
        copyIn(list, texture.get(), 0, layouts[0]);
        // Claims the render-target state; the texture really is a copy destination.
        D3D12_RESOURCE_BARRIER wrong = transition(
            texture.get(), D3D12_RESOURCE_STATE_RENDER_TARGET, D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE, 0);
        list->ResourceBarrier(1, &wrong);
        // Copying out of the shader-resource state is misuse as well.
        copyOut(list, texture.get(), 0, layouts[0]);
    });
    std::string report = testing::internal::GetCapturedStderr();

    // The numbers are the Direct3D 12 state values: 0x4 is the render target, 0x400 the copy
    // destination and 0x80 the pixel shader resource. The last report shows that the barrier's
    // after state was adopted although its before state was wrong.
    EXPECT_NE(report.find("ResourceBarrier: the before state 0x4 of subresource 0"), std::string::npos) << report;
    EXPECT_NE(report.find("from its current state 0x400"), std::string::npos) << report;
    EXPECT_NE(report.find("CopyTextureRegion: the source subresource 0 is in state 0x80"), std::string::npos) << report;
    // Exactly one report for the barrier and one for the copy; the correct copyIn adds none.
    EXPECT_EQ(D3D12OnVulkan::diagnosticCounts().usageErrors, usageErrors + 2);
    Bytes back = read(readback.get(), 0, data.size());
    for (UINT row = 0; row < 16; ++row) {
        // The single subresource starts at offset 0, and each row carries 16 * 4 = 64 bytes of
        // texels before its padding.
        UINT64 start = UINT64(row) * layouts[0].Footprint.RowPitch;
        EXPECT_TRUE(std::equal(data.begin() + start, data.begin() + start + 64, back.begin() + start)) << "row " << row;
    }
}

// One faulty recording for the parameterized test. The name also becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct Misuse {
    const char* name;
    std::function<void(ID3D12GraphicsCommandList*, ID3D12Resource* buffer, ID3D12Resource* texture)> record;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the record.
void PrintTo(const Misuse& misuse, std::ostream* out)
{
    *out << misuse.name;
}

class CommandListMisuseTest : public GpuDeviceTest, public testing::WithParamInterface<Misuse> { };

TEST_P(CommandListMisuseTest, MakesCloseFail)
{
    // The cases below count on these sizes: a buffer of 4096 bytes and a 16 by 16 texture with two
    // mips, which starts as a copy destination.
    ComPointer<ID3D12Resource> buffer = createBuffer(D3D12_HEAP_TYPE_UPLOAD, 4096);
    ComPointer<ID3D12Resource> texture =
        createTexture(textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16, 2), D3D12_RESOURCE_STATE_COPY_DEST);
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12GraphicsCommandList> list = createList(allocator.get());
    ASSERT_TRUE(list);
    // The messages are expected here, so they are caught and discarded to keep them out of the
    // test output.
    testing::internal::CaptureStderr();
    GetParam().record(list.get(), buffer.get(), texture.get());
    // Recording calls return nothing, so a fault among them shows up in the result of Close.
    EXPECT_EQ(list->Close(), E_INVALIDARG);
    testing::internal::GetCapturedStderr();
    // A reset list records anew without the fault.
    ASSERT_EQ(list->Reset(allocator.get(), nullptr), S_OK);
    // Succeeds with nothing recorded, which shows that Reset cleared the failure along with the
    // commands.
    EXPECT_EQ(list->Close(), S_OK);
}

// Describes four rows of four-byte texels in a buffer. The data ends at offset + 3 * rowPitch +
// width * 4, since the last row needs no padding: 832 for offset 0, pitch 256 and width 16.
D3D12_TEXTURE_COPY_LOCATION footprintAt(ID3D12Resource* buffer, UINT64 offset, UINT rowPitch, UINT width = 16)
{
    return footprintLocation(buffer, {offset, {DXGI_FORMAT_R8G8B8A8_UNORM, width, 4, 1, rowPitch}});
}

// Each case is meant to break one rule. In the first, 97 bytes from offset 4000 end at 4097, one
// past the buffer; in the second, the target 100 to 300 overlaps the source 0 to 200 within one
// buffer.
INSTANTIATE_TEST_SUITE_P(Recording, CommandListMisuseTest,
    testing::Values(
        Misuse{"BufferCopyPastTheEnd", [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer,
                                           ID3D12Resource*) { list->CopyBufferRegion(buffer, 4000, buffer, 0, 97); }},
        Misuse{"OverlappingBufferCopy", [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer,
                                            ID3D12Resource*) { list->CopyBufferRegion(buffer, 100, buffer, 0, 200); }},
        Misuse{"BufferCopyWithAnOffsetThatWrapsAround",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer, ID3D12Resource*) {
                // The offset is 2^64 - 11, so adding 20 wraps around to 9. A check that just
                // compared the sum with 4096 would let it pass.
                list->CopyBufferRegion(buffer, ~UINT64(0) - 10, buffer, 0, 20);
            }},
        Misuse{"FootprintOffsetNotAligned",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer, ID3D12Resource* texture) {
                // Offset 256 is no multiple of the 512 that texture data in a buffer requires. The
                // data would end at 1088, well within the buffer, so alignment is the one fault.
                D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture, 0), from = footprintAt(buffer, 256, 256);
                list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
            }},
        Misuse{"FootprintPastTheBuffer",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer, ID3D12Resource* texture) {
                // Offset 3584 is 7 * 512 and therefore aligned, but the data would end at 3584 +
                // 768 + 64 = 4416, past the 4096 bytes.
                D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture, 0), from = footprintAt(buffer, 3584, 256);
                list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
            }},
        Misuse{"RegionPastTheTextureEdge",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer, ID3D12Resource* texture) {
                // Without a source box the whole footprint is copied, 16 texels wide. Its four
                // rows would fit into the mip, so the width alone is wrong.
                D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture, 1), from = footprintAt(buffer, 0, 256);
                list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr); // mip 1 is 8 wide
            }},
        Misuse{"SubresourceThatDoesNotExist",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource* buffer, ID3D12Resource* texture) {
                // The texture has subresources 0 and 1. The footprint is one texel wide so that
                // its size cannot be the reason for the failure.
                D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture, 2), from = footprintAt(buffer, 0, 256, 1);
                list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
            }},
        Misuse{"BarrierOnMissingSubresource",
            [](ID3D12GraphicsCommandList* list, ID3D12Resource*, ID3D12Resource* texture) {
                D3D12_RESOURCE_BARRIER barrier{};
                barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
                // The before state is the texture's real one, which leaves the index 5 as the
                // fault.
                barrier.Transition = {texture, 5, D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE};
                list->ResourceBarrier(1, &barrier);
            }}),
    [](const testing::TestParamInfo<Misuse>& info) { return std::string(info.param.name); });

TEST_F(CommandListTest, MultisampledTexturesCannotBeCopiedThroughFootprints)
{
    // Direct3D 12 wants a multisampled texture to allow render targets or depth. The size of 16 by
    // 4 matches the footprint exactly, so the sample count is what the copy must be refused for.
    D3D12_RESOURCE_DESC desc =
        textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 4, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET);
    desc.SampleDesc.Count = 4;
    ComPointer<ID3D12Resource> texture = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
    // Creating the texture has to succeed; otherwise the failing Close would prove nothing about
    // the copy.
    ASSERT_TRUE(texture);
    ComPointer<ID3D12Resource> buffer = createBuffer(D3D12_HEAP_TYPE_UPLOAD, 4096);
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12GraphicsCommandList> list = createList(allocator.get());
    D3D12_TEXTURE_COPY_LOCATION to = subresourceLocation(texture.get(), 0), from = footprintAt(buffer.get(), 0, 256);
    testing::internal::CaptureStderr();
    list->CopyTextureRegion(&to, 0, 0, 0, &from, nullptr);
    testing::internal::GetCapturedStderr();
    // As in the parameterized cases, the refused copy is reported by Close.
    EXPECT_EQ(list->Close(), E_INVALIDARG);
}

TEST_F(CommandListTest, ListAndAllocatorFollowTheRecordingCycle)
{
    ComPointer<ID3D12CommandAllocator> allocator = createAllocator();
    ComPointer<ID3D12GraphicsCommandList> list;
    ComPointer<ID3D12CommandAllocator> copyAllocator;
    // An allocator serves lists of its own type, so creating a direct list with this copy
    // allocator has to fail.
    ASSERT_EQ(device->CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE_COPY, IID_PPV_ARGS(copyAllocator.put())), S_OK);
    EXPECT_EQ(device->CreateCommandList(
                  0, D3D12_COMMAND_LIST_TYPE_DIRECT, copyAllocator.get(), nullptr, IID_PPV_ARGS(list.put())),
        E_INVALIDARG);
    // A new list is already recording, which is why the next two resets are refused before any
    // command was recorded.
    list = createList(allocator.get());
    ASSERT_TRUE(list);
    testing::internal::CaptureStderr();
    EXPECT_EQ(allocator->Reset(), E_FAIL);                    // a list records with it
    EXPECT_EQ(list->Reset(allocator.get(), nullptr), E_FAIL); // still recording
    EXPECT_EQ(list->Close(), S_OK);
    // A closed list cannot be closed again until a Reset has reopened it.
    EXPECT_EQ(list->Close(), E_FAIL);
    testing::internal::GetCapturedStderr();
    // The allocator can be reset as soon as the list is closed, because the list was never
    // submitted and no GPU work uses its memory.
    EXPECT_EQ(allocator->Reset(), S_OK);
    // The same pair goes through a second cycle, so the refused calls before must not have left
    // either of them unusable.
    EXPECT_EQ(list->Reset(allocator.get(), nullptr), S_OK);
    EXPECT_EQ(list->Close(), S_OK);
}

} // namespace
