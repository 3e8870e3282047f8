// The GPU driver's command list over the recording driver: one C call per command, the three
// argument reorders, the commands without a call, and the codes that come back.
#include "RecordingDeviceFixture.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"

#include <gmock/gmock.h>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingOrix;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls the driver's command list and compares the text of the C calls that reach a recording
// driver, arguments included. SetUp makes an allocator, a list and a buffer, notes the handles the
// driver gave them and then empties the call log, so a test sees its own commands only. Tests that
// create more objects do the same: read the handle first, clear afterwards. The texts are compared
// as an exact sequence, so an extra or missing call fails as well as a wrong argument.
class OrixCommandListTest : public RecordingDeviceTest {
protected:
    void SetUp() override
    {
        // Comes first because the device used on the next lines is set up there.
        RecordingDeviceTest::SetUp();
        allocator = device->createCommandAllocator(CommandListType::Direct, device->getDefaultCommandQueue());
        // lastMade names the latest object made by that C function, so each handle is read
        // directly after its creation.
        allocatorHandle = lastMade("orixCreateCommandAllocator");
        list = device->createCommandListWithoutPipelineState(CommandListType::Direct, allocator);
        // A fatal failure here also keeps the test body from running with a null list.
        ASSERT_TRUE(list);
        self = lastMade("orixCreateCommandList");
        buffer = device->createBuffer({256, HeapType::Upload}, nullptr);
        bufferHandle = lastMade("orixCreateBuffer");
        driver().calls.clear();
    }

    // The call texts with this list's handle written as "list" and the buffer's as "buffer".
    std::vector<std::string> calls()
    {
        std::vector<std::string> texts = callTexts();
        for (std::string& text : texts) {
            // The explicit std::string fixes the element type to a pair of strings, to which the
            // braced second pair is then converted. A handle is matched together with the comma or
            // bracket after it, so one that merely begins a longer handle is left alone. Each
            // replacement removes one occurrence, which ends the loop.
            for (const auto& [handle, name] : {std::pair{self, std::string("list")}, {bufferHandle, "buffer"}})
                for (std::size_t at; (at = text.find(handle + ",")) != std::string::npos ||
                                     (at = text.find(handle + ")")) != std::string::npos;)
                    text.replace(at, handle.size(), name);
        }
        return texts;
    }

    Core::SharedPointer<CommandAllocator> allocator;
    Core::SharedPointer<CommandList> list;
    Core::SharedPointer<Buffer> buffer;
    // Handles as they appear in the call texts, not the driver's pointers.
    std::string self;
    std::string allocatorHandle;
    std::string bufferHandle;
};

TEST_F(OrixCommandListTest, CommandsBecomeOneCallEachInArgumentOrder)
{
    // Rectangles come as two corners and leave as position and size: 110 - 10 = 100 wide and 220 -
    // 20 = 200 high.
    list->setViewport(Math::IntRectangle{{10, 20}, {110, 220}});
    // A negative corner is passed on unclipped: x stays -5 and the width is 5 - (-5) = 10.
    list->setScissor(Math::IntRectangle{{-5, 0}, {5, 50}});
    list->drawArrays(3, 2, 1, 4);
    list->drawElements(36, 1, 6, -8, 2);
    list->dispatchCompute({4, 5, 6});
    list->setStencilReference(9);
    list->useIndexBufferAt(buffer, 64, 2);
    // Written as 16 in the expected text, where numbers are decimal.
    list->pushBufferTransitionBarrier(buffer, 0x10);
    list->popBufferTransitionBarrier();
    list->popTextureTransitionBarrier();
    list->drawArraysIndirect(16, 2);
    list->drawElementsIndirect(32, 1);
    list->dispatchComputeIndirect(8);
    list->endRenderPass();
    list->close();
    EXPECT_THAT(
        calls(), ElementsAre("orixSetViewport(list, 10, 20, 100, 200)", "orixSetScissor(list, -5, 0, 10, 50)",
                     "orixDrawArrays(list, 3, 2, 1, 4)", "orixDrawElements(list, 36, 1, 6, -8, 2)",
                     "orixDispatchCompute(list, 4, 5, 6)", "orixSetStencilReference(list, 9)",
                     "orixUseIndexBufferAt(list, buffer, 64, 2)", "orixPushBufferTransitionBarrier(list, buffer, 16)",
                     "orixPopBufferTransitionBarrier(list)", "orixPopTextureTransitionBarrier(list)",
                     "orixDrawArraysIndirect(list, 16, 2)", "orixDrawElementsIndirect(list, 32, 1)",
                     "orixDispatchComputeIndirect(list, 8)", "orixEndRenderPass(list)", "orixCloseCommandList(list)"));
}

TEST_F(OrixCommandListTest, ThreeCommandsReorderTheirArguments)
{
    // The contents do not matter, since the recorded text shows a data pointer only as "ptr".
    static const std::uint8_t constants[64] = {};
    // The data pointer moves to the end and the two numbers change places.
    list->pushConstants(constants, 64, 16);
    // The second and third arguments change places and a zero is added at the end.
    list->memoryBarrier(1, 2, 3);
    // Six different numbers let each argument be traced: 1 and 2 move to the end, and 3, 4, 5, 6
    // arrive as 3, 5, 4, 6.
    list->bufferMemoryBarrier(buffer, 1, 2, 3, 4, 5, 6);
    EXPECT_THAT(calls(), ElementsAre("orixPushConstants(list, 16, 64, ptr)", "orixMemoryBarrier(list, 1, 3, 2, 0)",
                             "orixBufferMemoryBarrier(list, buffer, 3, 5, 4, 6, 1, 2)"));
}

TEST_F(OrixCommandListTest, CommandsWithoutTheirObjectMakeNoCall)
{
    // A real render pass leaves the framebuffer as the only missing object in the first check.
    // Creating it makes a C call, hence the clearing that follows.
    const auto pass = device->createRenderPass({}, nullptr);
    driver().calls.clear();
    EXPECT_EQ(list->beginRenderPass(pass, {}, false), ORIX_NULL_POINTER);
    // The allocator is what reset cannot do without; a null pipeline is accepted, as the reset
    // test shows.
    EXPECT_EQ(list->reset({}, {}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->setShaderSignature({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->usePipelineState({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->useVertexBinding({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->useIndexBuffer({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->useShaderResources({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->useComputeShaderResources({}), ORIX_NULL_POINTER);
    EXPECT_EQ(list->bufferMemoryBarrier({}, 0, 0, 0, 0, 0, 0), ORIX_NULL_POINTER);
    EXPECT_EQ(list->pushBufferTransitionBarrier({}, 1), ORIX_NULL_POINTER);
    // The commands the C interface gives no meaning here: nothing, and no failure.
    EXPECT_EQ(list->useDrawIndirectBuffer(buffer), 0);
    EXPECT_EQ(list->executeBundle(list), 0);
    EXPECT_EQ(list->resolveFramebuffer({}, {}), 0);
    EXPECT_EQ(list->textureMemoryBarrier({}), 0);
    EXPECT_EQ(list->copyBuffer(buffer, 0, buffer, 16, 16), 0);
    // Covers both groups above: the refused commands and those that report 0.
    EXPECT_THAT(callTexts(), IsEmpty());
}

TEST_F(OrixCommandListTest, OffsetsBeyondThirtyTwoBitsAreRefusedNotCut)
{
    // The smallest value that needs 33 bits. Cut to 32 bits it would become 0, and tooFar + 16
    // would become 16, both looking like ordinary offsets.
    const std::uint64_t tooFar = std::uint64_t(1) << 32;
    EXPECT_EQ(list->useIndexBufferAt(buffer, tooFar, 2), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(list->drawArraysIndirect(tooFar + 16, 1), ORIX_OUT_OF_BOUNDS);
    // The size is out of range and the data null; the range error is the one that comes back.
    EXPECT_EQ(list->pushConstants(nullptr, tooFar, 0), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(list->dispatchComputeIndirect(tooFar), ORIX_OUT_OF_BOUNDS);
    EXPECT_THAT(callTexts(), IsEmpty());
}

TEST_F(OrixCommandListTest, TheDriversCodesComeBack)
{
    // Sets what the named C function returns, here a failure for two of the three functions
    // called.
    answer("orixDrawElements", orix_error{ORIX_INVALID_OPERATION});
    answer("orixCloseCommandList", orix_error{ORIX_ERROR});
    EXPECT_EQ(list->drawElements(3, 1, 0, 0, 0), ORIX_INVALID_OPERATION);
    EXPECT_EQ(list->close(), ORIX_ERROR);
    // No answer was set for this function, and the failures before it do not carry over to the
    // next command.
    EXPECT_EQ(list->drawArrays(3, 1, 0, 0), ORIX_OK);
}

// Answers no to both questions, to reach the case in which a pipeline state has no handle the list
// could use.
class NeitherPipelineState : public PipelineState {
    KORVEL_CLASS(NeitherPipelineState, PipelineState)

public:
    bool isGraphicsPipelineState() const override { return false; }
    bool isComputePipelineState() const override { return false; }
};

TEST_F(OrixCommandListTest, ResetPassesOnlyGraphicsOrComputePipelines)
{
    const auto pipeline = device->createGraphicsPipelineState(PipelineStateDescription::withDefaults());
    const std::string pipelineHandle = lastMade("orixBuildPipelineState");
    driver().calls.clear();
    list->reset(allocator, pipeline);
    // Reset still happens, with a null pipeline, whereas usePipelineState below refuses the same
    // object and makes no call. Five commands therefore leave four calls.
    list->reset(allocator, Core::makeSharedObject<NeitherPipelineState>());
    list->resetWithoutPipelineState(allocator);
    EXPECT_EQ(list->usePipelineState(Core::makeSharedObject<NeitherPipelineState>()), ORIX_NULL_POINTER);
    list->usePipelineState(pipeline);
    EXPECT_THAT(calls(), ElementsAre("orixResetCommandList(list, " + allocatorHandle + ", " + pipelineHandle + ")",
                             "orixResetCommandList(list, " + allocatorHandle + ", null)",
                             "orixResetCommandList(list, " + allocatorHandle + ", null)",
                             "orixUsePipelineState(list, " + pipelineHandle + ")"));
}

TEST_F(OrixCommandListTest, BeginRenderPassMasksTheBundleFlag)
{
    const auto pass = device->createRenderPass({}, nullptr);
    const std::string passHandle = lastMade("orixCreateRenderPass");
    SwapChainCreateInfo info;
    const auto swapChain = device->createSwapChain(info, device->getDefaultCommandQueue());
    // Asking for the back buffer is what makes its handle known, so it has to come before
    // lastMade.
    const auto framebuffer = swapChain->getCurrentBackBuffer();
    const std::string framebufferHandle = lastMade("orixGetCurrentBackBuffer");
    driver().calls.clear();
    // The flag true reaches the C call as the number 1.
    list->beginRenderPass(pass, framebuffer, true);
    EXPECT_THAT(calls(), ElementsAre("orixBeginRenderPass(list, " + passHandle + ", " + framebufferHandle + ", 1)"));
}

TEST_F(OrixCommandListTest, TheQueueSubmitsTheListAStateTrackerRecordsInto)
{
    const auto tracker = device->createStateTracker(CommandListType::Direct, allocator);
    ASSERT_TRUE(tracker);
    // The tracker records into a command list of its own, created along with it, so the newest
    // list handle is the tracker's.
    const std::string trackedList = lastMade("orixCreateCommandList");
    driver().calls.clear();
    const auto& queue = device->getDefaultCommandQueue();
    queue->addCommandList(tracker);
    queue->addCommandList(list);
    // A null list is skipped and must leave no call, which is why only two submissions are
    // expected.
    queue->addCommandList({});
    std::vector<std::string> submitted;
    // Keeps the text from the second argument on, closing bracket included, so the queue's own
    // handle does not matter and the expected strings end in a bracket.
    for (const Call& call : callsOf("orixAddCommandList"))
        submitted.push_back(call.text.substr(call.text.find(", ") + 2));
    EXPECT_THAT(submitted, ElementsAre(trackedList + ")", self + ")"));
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
