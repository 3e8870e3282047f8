// Owned handles and binding functions over the loader, against the recording table: which
// add-reference and release calls reach the driver, in which order, with which handles.
#include "RecordingDriver.hpp"

#include "orix/orix_binding.hpp"

#include <gtest/gtest.h>

// Inside the namespace, as the programs' code is, the export names reach the binding.
namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingDriver;

static_assert(std::is_copy_constructible_v<OrixOwnedHandle<orix_buffer>>);
static_assert(!std::is_copy_constructible_v<OrixOwnedHandle<orix_pipeline_builder>>);
static_assert(!std::is_copy_assignable_v<OrixOwnedHandle<orix_compute_pipeline_builder>>);

const int addBufferReference = wordOf("orixAddBufferReference");
const int releaseBuffer = wordOf("orixReleaseBuffer");

// The calls as "add <object>" and "release <object>" for the buffer exports, in order.
std::string bufferReferenceCalls()
{
    std::string text;
    for (const Call& call : calls()) {
        if (call.word != addBufferReference && call.word != releaseBuffer)
            continue;
        int object = -1;
        for (int i = 0; i < 8; ++i)
            if (call.arguments[0] == bytesOf(recordingHandle<orix_buffer>(i)))
                object = i;
        text += (call.word == addBufferReference ? "add " : "release ") + std::to_string(object) + ";";
    }
    return text;
}

class OrixOwnedHandles : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls().clear();
        answers().clear();
    }

    // An owned buffer made by orixCreateBuffer, which answers recording object index.
    static OrixOwnedHandle<orix_buffer> createdBuffer(int index)
    {
        answers()[wordOf("orixCreateBuffer")] = bytesOf(recordingHandle<orix_buffer>(index));
        return orixCreateBuffer(recordingHandle<orix_device>(0), nullptr, nullptr);
    }
};

TEST_F(OrixOwnedHandles, CreatingFunctionsAdoptTheNewReference)
{
    {
        const auto buffer = createdBuffer(2);
        EXPECT_EQ(buffer.get(), recordingHandle<orix_buffer>(2));
        EXPECT_EQ(bufferReferenceCalls(), "");
    }
    EXPECT_EQ(bufferReferenceCalls(), "release 2;");
}

TEST_F(OrixOwnedHandles, AFailedCreationGivesAnEmptyHandleThatReleasesNothing)
{
    {
        answers()[wordOf("orixBuildPipelineState")] = bytesOf(static_cast<orix_pipeline_state>(nullptr));
        const auto state = orixBuildPipelineState(recordingHandle<orix_pipeline_builder>(0));
        EXPECT_FALSE(state);
    }
    EXPECT_EQ(countCalls(wordOf("orixReleasePipelineState")), 0u);
}

TEST_F(OrixOwnedHandles, AssignmentAddsBeforeItReleases)
{
    auto target = createdBuffer(1);
    const auto source = createdBuffer(2);
    target = source;
    EXPECT_EQ(target.get(), source.get());
    EXPECT_EQ(bufferReferenceCalls(), "add 2;release 1;");

    calls().clear();
    const auto& alias = target;
    target = alias;
    EXPECT_EQ(target.get(), recordingHandle<orix_buffer>(2));
    EXPECT_EQ(bufferReferenceCalls(), "add 2;release 2;");

    calls().clear();
    target = OrixOwnedHandle<orix_buffer>();
    EXPECT_FALSE(target);
    EXPECT_EQ(bufferReferenceCalls(), "release 2;");
}

TEST_F(OrixOwnedHandles, CopiesAddAReferenceAndMovesCallNothing)
{
    auto original = createdBuffer(3);
    {
        const OrixOwnedHandle<orix_buffer> copy(original);
        EXPECT_EQ(bufferReferenceCalls(), "add 3;");
    }
    calls().clear();
    {
        OrixOwnedHandle<orix_buffer> moved(std::move(original));
        EXPECT_FALSE(original);
        OrixOwnedHandle<orix_buffer> movedAgain;
        movedAgain = std::move(moved);
        EXPECT_EQ(movedAgain.get(), recordingHandle<orix_buffer>(3));
        EXPECT_EQ(bufferReferenceCalls(), "");
    }
    EXPECT_EQ(bufferReferenceCalls(), "release 3;");
    calls().clear();
    original.reset();
    OrixOwnedHandle<orix_buffer>().reset();
    EXPECT_EQ(bufferReferenceCalls(), "");
}

TEST_F(OrixOwnedHandles, ResetReleasesAndEmpties)
{
    auto buffer = createdBuffer(4);
    buffer.reset();
    EXPECT_FALSE(buffer);
    EXPECT_EQ(bufferReferenceCalls(), "release 4;");
}

TEST_F(OrixOwnedHandles, ForwardingFunctionsPassTheValuesOfOwnedArguments)
{
    answers()[wordOf("orixCreateCommandList")] = bytesOf(recordingHandle<orix_command_list>(5));
    const OrixOwnedHandle<orix_command_allocator> noAllocator;
    const OrixOwnedHandle<orix_pipeline_state> noState;
    const auto list =
        orixCreateCommandList(recordingHandle<orix_device>(0), ORIX_COMMAND_LIST_TYPE_DIRECT, noAllocator, noState);
    answers()[wordOf("orixAddCommandList")] = bytesOf(orix_error{ORIX_INVALID_OPERATION});
    calls().clear();
    const auto queue = recordingHandle<orix_command_queue>(6);
    EXPECT_EQ(orixAddCommandList(queue, list), ORIX_INVALID_OPERATION);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].arguments, (std::vector<Bytes>{bytesOf(queue), bytesOf(list.get())}));

    calls().clear();
    EXPECT_EQ(orixAddCommandList(queue, OrixOwnedHandle<orix_command_list>()), ORIX_INVALID_OPERATION);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].arguments[1], bytesOf(static_cast<orix_command_list>(nullptr)));
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
