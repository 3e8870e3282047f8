/*
 * Exercises the state tracker, a command list that wraps another one. Setters change a graphics or
 * compute description, and a draw or dispatch then gets the matching pipeline from the device's
 * cache, binds it on the wrapped list and forwards the command. The test device and its lists
 * write to one shared log, so the expected entries show both what was built and what was recorded,
 * in order. Many tests draw first, because only a draw makes a pipeline current that a later
 * setter can drop.
 */
#include "Korvel.Graphics.Driver.Common/testing/CachingDevice.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Korvel::Graphics::Driver {
namespace {

using Testing::CachingDevice;
using ::testing::Contains;
using ::testing::ElementsAre;

// One 32-bit word, so the modules below are 4 bytes long, which is the number in
// "createSpirVShader 4".
const std::uint32_t spirV[] = {spirVMagicNumber};
const ShaderModule vertexModule{sizeof(spirV), spirV};
const ShaderEntryPoint vertexEntry{&vertexModule, nullptr, "Test::vertex", ShaderStage::Vertex, {}, {}};
const ShaderModule computeModule{sizeof(spirV), spirV};
const ShaderEntryPoint computeEntry{&computeModule, nullptr, "Test::compute", ShaderStage::Compute, {1, 1, 1}, {}};

class StateTrackerTest : public ::testing::Test {
protected:
    // Creating the allocator and the tracker may log calls of its own, so the log is cleared last
    // and each test sees only its own commands. If the tracker is missing, the fatal assertion
    // ends the setup and the test body does not run.
    void SetUp() override
    {
        allocator = device->createCommandAllocator(CommandListType::Direct, {});
        tracker = device->createStateTracker(CommandListType::Direct, allocator);
        ASSERT_TRUE(tracker);
        device->log.clear();
    }

    // The log since the last call.
    Testing::CallLog takeLog() { return std::exchange(device->log, {}); }

    // Declared first and therefore destroyed last, after the tracker and the allocator that were
    // made from it.
    Core::SharedPointer<CachingDevice> device = Core::makeSharedObject<CachingDevice>();
    Core::SharedPointer<CommandAllocator> allocator;
    Core::SharedPointer<StateTracker> tracker;
};

TEST_F(StateTrackerTest, DrawBindsThePipelineOfTheTrackedDescription)
{
    tracker->setCullMode(CullMode::Back);
    // The setter alone logs nothing. It is the draw that asks for the pipeline, binds it and only
    // then records itself.
    tracker->drawArrays(3, 1, 0, 0);
    EXPECT_THAT(
        takeLog(), ElementsAre("createGraphicsPipelineState 2", "list.usePipelineState", "list.drawArrays 3,1,0,0"));
    ASSERT_TRUE(tracker->currentGraphicsPipelineState());

    // The same description again: found in the cache, bound again.
    tracker->drawElements(6, 2, 1, -4, 3);
    // The log prints the base vertex as an unsigned 64-bit number, so -4 appears as 2 to the power
    // of 64 minus 4.
    EXPECT_THAT(takeLog(), ElementsAre("list.usePipelineState", "list.drawElements 6,2,1,18446744073709551612,3"));
}

TEST_F(StateTrackerTest, OnlyAChangedValueDropsTheCurrentPipeline)
{
    auto stage = Core::makeSharedObject<Testing::FakeStage>();
    auto layout = Core::makeSharedObject<Testing::FakeVertexLayout>();
    // One row for each setter: sameValue repeats what the loop below has set up, and newValue
    // differs from it. The name goes into the trace, so a failure tells which row it belongs to.
    struct Setter {
        const char* name;
        std::function<void(StateTracker&)> sameValue;
        std::function<void(StateTracker&)> newValue;
    };
    // The sameValue of front face, polygon mode, depth write, bias clamp and fifth stage is the
    // default that resetState leaves, because the loop does not set these. A changed default needs
    // a changed row here; the other rows must agree with the setters called in the loop.
    const Setter setters[] = {
        {"cull mode", [](auto& t) { t.setCullMode(CullMode::Back); }, [](auto& t) { t.setCullMode(CullMode::Front); }},
        {"front face", [](auto& t) { t.setFrontFace(FrontFace::CounterClockwise); },
            [](auto& t) { t.setFrontFace(FrontFace::Clockwise); }},
        {"polygon mode", [](auto& t) { t.setPolygonMode(PolygonMode::Fill); },
            [](auto& t) { t.setPolygonMode(PolygonMode::Wireframe); }},
        {"primitive type", [](auto& t) { t.setPrimitiveType(PrimitiveTopology::Triangles); },
            [](auto& t) { t.setPrimitiveType(PrimitiveTopology::TriangleStrip); }},
        {"depth test", [](auto& t) { t.setDepthTestEnabled(true); }, [](auto& t) { t.setDepthTestEnabled(false); }},
        {"depth write", [](auto& t) { t.setDepthWriteEnabled(false); }, [](auto& t) { t.setDepthWriteEnabled(true); }},
        {"depth function", [](auto& t) { t.setDepthFunction(CompareFunction::GreaterEqual); },
            [](auto& t) { t.setDepthFunction(CompareFunction::Less); }},
        {"bias constant", [](auto& t) { t.setDepthBiasConstantFactor(-4.0f); },
            [](auto& t) { t.setDepthBiasConstantFactor(std::nanf("")); }},
        {"bias slope", [](auto& t) { t.setDepthBiasSlopeFactor(-1.5f); },
            [](auto& t) { t.setDepthBiasSlopeFactor(1.5f); }},
        {"bias clamp", [](auto& t) { t.setDepthBiasClamp(0.0f); }, [](auto& t) { t.setDepthBiasClamp(1.0f); }},
        {"vertex stage", [&](auto& t) { t.setVertexStage(stage); }, [](auto& t) { t.setVertexStage({}); }},
        {"fifth stage", [](auto& t) { t.setFifthStage({}); }, [&](auto& t) { t.setFifthStage(stage); }},
        {"vertex layout", [&](auto& t) { t.setVertexLayout(layout); }, [](auto& t) { t.setVertexLayout({}); }},
    };
    for (const Setter& setter : setters) {
        SCOPED_TRACE(setter.name);
        // Takes back the newValue of the previous row, so each row starts from the same state.
        tracker->resetState();
        tracker->setCullMode(CullMode::Back);
        tracker->setPrimitiveType(PrimitiveTopology::Triangles);
        tracker->setDepthTestEnabled(true);
        tracker->setDepthFunction(CompareFunction::GreaterEqual);
        tracker->setDepthBiasConstantFactor(-4.0f);
        tracker->setDepthBiasSlopeFactor(-1.5f);
        tracker->setVertexStage(stage);
        tracker->setVertexLayout(layout);
        // Makes a pipeline current. Without it there would be nothing for the setters to keep or
        // drop.
        tracker->drawArrays(3, 1, 0, 0);
        const auto bound = tracker->currentGraphicsPipelineState();
        ASSERT_TRUE(bound);

        // The unchanged value has to come first, since newValue drops the pipeline that this check
        // needs.
        setter.sameValue(*tracker);
        EXPECT_EQ(tracker->currentGraphicsPipelineState(), bound);
        setter.newValue(*tracker);
        EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    }
}

// NaN compares unequal even to itself, so setting it twice is a change both times. The cost is one
// more pipeline lookup at the next draw, while the opposite mistake would leave a stale pipeline
// bound.
TEST_F(StateTrackerTest, NanDepthBiasAlwaysCountsAsAChange)
{
    tracker->setDepthBiasConstantFactor(std::nanf(""));
    tracker->drawArrays(3, 1, 0, 0);
    ASSERT_TRUE(tracker->currentGraphicsPipelineState());
    tracker->setDepthBiasConstantFactor(std::nanf(""));
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
}

// A draw or dispatch without a pipeline is not forwarded, so no entry beginning with "list."
// appears.
TEST_F(StateTrackerTest, ADrawWhosePipelineCannotBeBuiltRecordsNothing)
{
    device->refusePipelines = true;
    tracker->drawArrays(3, 1, 0, 0);
    tracker->drawArraysIndirect(16, 2);
    tracker->drawElements(6, 1, 0, 0, 0);
    tracker->drawElementsIndirect(32, 1);
    // Both dispatches use the same compute description, so its failure is stored once too and the
    // second one does not reach the device.
    tracker->dispatchCompute({1, 1, 1});
    tracker->dispatchComputeIndirect(8);
    // The failed graphics description is cached: one attempt for all four draws.
    EXPECT_THAT(takeLog(), ElementsAre("createGraphicsPipelineState 0", "createComputePipelineState"));
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());

    // A change gives the next draw a new description to try.
    device->refusePipelines = false;
    // Letting the device build again is not enough by itself: the default description still has
    // its stored failure. Back gives a description that has no entry yet.
    tracker->setCullMode(CullMode::Back);
    tracker->drawArraysIndirect(16, 2);
    EXPECT_THAT(takeLog(),
        ElementsAre("createGraphicsPipelineState 2", "list.usePipelineState", "list.drawArraysIndirect 16,2"));
}

TEST_F(StateTrackerTest, AnExplicitPipelineServesDrawsUntilTheFirstSetter)
{
    auto explicitState = Core::makeSharedObject<Testing::FakePipelineState>(true);
    // Forwarded at once, so the draws that follow do not bind again. Draws from the tracked
    // description differ in this: they bind each time, even when nothing changed.
    tracker->usePipelineState(explicitState);
    tracker->drawArrays(4, 1, 0, 0);
    tracker->drawArrays(5, 1, 0, 0);
    EXPECT_THAT(takeLog(), ElementsAre("list.usePipelineState", "list.drawArrays 4,1,0,0", "list.drawArrays 5,1,0,0"));
    EXPECT_EQ(tracker->currentGraphicsPipelineState(), explicitState);

    // An explicit pipeline need not match the tracked description, so comparing the new value with
    // the tracked one says nothing about it. Any setter therefore hands control back to the
    // description.
    tracker->setCullMode(tracker->graphicsPipelineDescription().cullMode); // unchanged, still drops it
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    tracker->drawArrays(6, 1, 0, 0);
    EXPECT_THAT(
        takeLog(), ElementsAre("createGraphicsPipelineState 0", "list.usePipelineState", "list.drawArrays 6,1,0,0"));

    // An empty pipeline does not clear the current one, which is still the pipeline of the draw
    // above.
    tracker->usePipelineState({});
    EXPECT_TRUE(tracker->currentGraphicsPipelineState());
}

// Graphics and compute pipelines replace each other on the list, so binding one kind makes the
// tracker forget the other as current. The second draw must bind its pipeline again, but it finds
// it in the cache: the log shows two bindings of the graphics pipeline and one creation.
TEST_F(StateTrackerTest, DrawsAndDispatchesRebindTheirOwnPipelines)
{
    tracker->setComputeStageFromEntryPoint(&computeEntry);
    tracker->drawArrays(3, 1, 0, 0);
    tracker->dispatchCompute({2, 3, 4});
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    ASSERT_TRUE(tracker->currentComputePipelineState());
    tracker->drawArrays(3, 1, 0, 0);
    EXPECT_FALSE(tracker->currentComputePipelineState());
    EXPECT_THAT(takeLog(),
        ElementsAre("createSpirVShader 4", "createStageForEntryPoint Test::compute", "createGraphicsPipelineState 0",
            "list.usePipelineState", "list.drawArrays 3,1,0,0", "createComputePipelineState", "list.usePipelineState",
            "list.dispatchCompute 2,3,4", "list.usePipelineState", "list.drawArrays 3,1,0,0"));
    // Only the current compute pipeline was forgotten. The description keeps its stage, so a later
    // dispatch can get the pipeline again.
    EXPECT_TRUE(tracker->computePipelineDescription().computeStage);
}

TEST_F(StateTrackerTest, RenderPassSetsTheAttachmentsAndBlendingFollowsIt)
{
    using enum Raster::BlendFactor;
    const Raster::BlendingState alpha{SourceAlpha, InverseSourceAlpha, Raster::BlendOperation::Add, One,
        InverseSourceAlpha, Raster::BlendOperation::Add};
    tracker->setBlendingState(alpha); // no attachments yet: lost
    // Two color formats, 28 and 91, and the depth stencil format 45. The tracker copies them into
    // its description when the pass begins.
    auto pass = Core::makeSharedObject<Testing::FakeRenderPass>(std::vector<std::uint32_t>{28, 91}, 45);
    tracker->beginRenderPass(pass, {}, false);

    // A reference to the tracker's own description, so the checks further down see the effect of
    // later calls without asking again.
    const PipelineStateDescription& description = tracker->graphicsPipelineDescription();
    ASSERT_EQ(description.colorAttachments.size(), 2u);
    for (const PipelineAttachmentState& attachment : description.colorAttachments) {
        EXPECT_TRUE(attachment.writeRed && attachment.writeGreen && attachment.writeBlue && attachment.writeAlpha);
        // Blending is off although it was set before the pass: the state is written into the
        // attachments that exist at that moment and is not remembered for later ones.
        EXPECT_FALSE(attachment.blendingEnabled);
    }
    EXPECT_EQ(description.colorAttachments.at(1).format, 91u);
    EXPECT_EQ(description.depthStencilFormat, 45u);

    // Makes a pipeline current, so that the change of blending has something to drop.
    tracker->drawArrays(3, 1, 0, 0);
    tracker->setBlendingState(alpha);
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    for (const PipelineAttachmentState& attachment : description.colorAttachments) {
        EXPECT_TRUE(attachment.blendingEnabled);
        EXPECT_EQ(attachment.blending, alpha);
    }
    tracker->drawArrays(3, 1, 0, 0);
    tracker->setBlendingState(alpha); // already blending so: kept
    EXPECT_TRUE(tracker->currentGraphicsPipelineState());

    tracker->beginRenderPass({}, {}, true); // no pass: no attachments
    EXPECT_EQ(description.colorAttachments.size(), 0u);
    EXPECT_EQ(description.depthStencilFormat, 0u);
}

// Sets values on both the graphics and the compute side first, so that a reset that missed one of
// them would show. Only "list.reset" may reach the wrapped list; restoring the defaults is the
// tracker's own work.
TEST_F(StateTrackerTest, ResetForwardsAndRestoresTheDefaults)
{
    tracker->setCullMode(CullMode::Back);
    tracker->setDepthBiasClamp(2.0f);
    tracker->setComputeStageFromEntryPoint(&computeEntry);
    tracker->drawArrays(3, 1, 0, 0);
    takeLog();

    tracker->resetWithoutPipelineState(allocator);
    EXPECT_THAT(takeLog(), ElementsAre("list.reset"));
    EXPECT_TRUE(tracker->graphicsPipelineDescription().equals(PipelineStateDescription::withDefaults()));
    EXPECT_FALSE(tracker->computePipelineDescription().computeStage);
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    EXPECT_FALSE(tracker->currentComputePipelineState());
}

// An explicit pipeline of the last recording does not survive the reset: the next draw binds one.
TEST_F(StateTrackerTest, ADrawAfterResetNeverGoesOutWithoutAPipeline)
{
    tracker->usePipelineState(Core::makeSharedObject<Testing::FakePipelineState>(true));
    // Resets with an empty initial pipeline. If the tracker still took the explicit one for
    // current, the next draw would skip the binding and the freshly reset list would have no
    // pipeline.
    tracker->reset(allocator, {});
    takeLog();
    tracker->drawArrays(3, 1, 0, 0);
    EXPECT_THAT(
        takeLog(), ElementsAre("createGraphicsPipelineState 0", "list.usePipelineState", "list.drawArrays 3,1,0,0"));
}

TEST_F(StateTrackerTest, StagesComeFromTheShaderCache)
{
    tracker->setVertexStageFromEntryPoint(&vertexEntry);
    const auto stage = tracker->graphicsPipelineDescription().vertexStage;
    ASSERT_TRUE(stage);
    // The cache answers the same object for the same entry point, so equality shows that the
    // tracker did not make a stage of its own.
    EXPECT_EQ(stage, device->getShaderCache()->getOrCreateStageForEntryPoint(&vertexEntry));
    // The setter does not look at the stage kind of the entry point, so a vertex entry is accepted
    // here and yields the same cached stage.
    tracker->setFragmentStageFromEntryPoint(&vertexEntry);
    EXPECT_EQ(tracker->graphicsPipelineDescription().fragmentStage, stage);
    // A null entry point clears the stage instead of keeping the old one.
    tracker->setVertexStageFromEntryPoint(nullptr);
    EXPECT_FALSE(tracker->graphicsPipelineDescription().vertexStage);
}

// The tracker reads the layout from the binding, so callers need not set it separately. An empty
// binding clears the layout and is still forwarded, hence two log entries.
TEST_F(StateTrackerTest, VertexBindingBringsItsLayout)
{
    auto layout = Core::makeSharedObject<Testing::FakeVertexLayout>();
    tracker->useVertexBinding(Core::makeSharedObject<Testing::FakeVertexBinding>(layout));
    EXPECT_EQ(tracker->graphicsPipelineDescription().vertexLayout, layout);
    tracker->useVertexBinding({});
    EXPECT_FALSE(tracker->graphicsPipelineDescription().vertexLayout);
    EXPECT_THAT(takeLog(), ElementsAre("list.useVertexBinding", "list.useVertexBinding"));
}

// Draws and dispatches share one signature, so a single call updates both descriptions and drops
// the current pipeline.
TEST_F(StateTrackerTest, SignatureGoesToBothDescriptions)
{
    auto signature = Core::makeSharedObject<Testing::FakeSignature>();
    tracker->drawArrays(3, 1, 0, 0);
    tracker->setShaderSignature(signature);
    EXPECT_FALSE(tracker->currentGraphicsPipelineState());
    EXPECT_EQ(tracker->graphicsPipelineDescription().shaderSignature, signature);
    EXPECT_EQ(tracker->computePipelineDescription().shaderSignature, signature);
    // The draw above has logged entries too, so this only looks for the one that matters.
    EXPECT_THAT(takeLog(), Contains("list.setShaderSignature"));
}

// The arguments are mostly distinct, so a swapped pair would show in the log. The offset 1 shifted
// by 33 is 8589934592, which does not fit into 32 bits and so proves that it is passed on at full
// width. The usage 0x10 is logged in decimal as 16.
TEST_F(StateTrackerTest, OtherCommandsPassThroughUnchanged)
{
    static const std::uint8_t constants[64] = {};
    tracker->setViewport(Math::IntRectangle{{10, 20}, {110, 70}});
    tracker->useIndexBufferAt({}, std::uint64_t(1) << 33, 2);
    tracker->pushConstants(constants, 64, 0);
    tracker->memoryBarrier(1, 2, 3);
    tracker->bufferMemoryBarrier({}, 1, 2, 3, 4, 5, 6);
    tracker->setStencilReference(7);
    tracker->pushBufferTransitionBarrier({}, 0x10);
    tracker->popBufferTransitionBarrier();
    tracker->endRenderPass();
    tracker->close();
    EXPECT_THAT(
        takeLog(), ElementsAre("list.setViewport 10,20", "list.useIndexBufferAt 8589934592,2",
                       "list.pushConstants 64,0", "list.memoryBarrier 1,2,3", "list.bufferMemoryBarrier 1,2,3,4,5,6",
                       "list.setStencilReference 7", "list.pushBufferTransitionBarrier 16",
                       "list.popBufferTransitionBarrier", "list.endRenderPass", "list.close"));
    EXPECT_EQ(tracker->getImplementationList(), tracker->wrappedCommandList().get());
}

TEST_F(StateTrackerTest, CommandsAnswerTheCodeOfTheWrappedList)
{
    // The cast relies on the test device wrapping a RecordingCommandList. Its answer field is the
    // code that its operations return, so -3 can only have come from the wrapped list.
    static_cast<Testing::RecordingCommandList&>(*tracker->wrappedCommandList()).answer = -3;
    EXPECT_EQ(tracker->setViewport(Math::IntRectangle{{0, 0}, {8, 8}}), -3);
    EXPECT_EQ(tracker->beginRenderPass({}, {}, false), -3);
    EXPECT_EQ(tracker->usePipelineState(Core::makeSharedObject<Testing::FakePipelineState>()), -3);
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), -3);
    EXPECT_EQ(tracker->resetWithoutPipelineState(allocator), -3);

    // A draw skipped for want of a pipeline recorded nothing, and nothing failed.
    device->refusePipelines = true;
    // The reset above dropped the explicit pipeline, so this draw has to build one and is refused.
    // It answers success although the wrapped list would still answer -3, because the list was not
    // called.
    EXPECT_EQ(tracker->drawElements(6, 1, 0, 0, 0), commandSucceeded);
    // A tracker made without a list has nothing to forward to and answers success.
    EXPECT_EQ(StateTracker::create()->close(), commandSucceeded);
}

// When the device gives no command list, createStateTracker answers empty instead of a tracker
// without a list. One made directly with create has no list, but it starts with the default
// description and its setters and draws can still be called.
TEST(StateTrackerCreationTest, NeedsACommandListFromTheDevice)
{
    auto device = Core::makeSharedObject<CachingDevice>();
    device->refuseCommandLists = true;
    EXPECT_FALSE(device->createStateTracker(CommandListType::Direct, {}));

    auto detached = StateTracker::create();
    EXPECT_EQ(detached->graphicsPipelineDescription().sampleCount, 1u);
    detached->drawArrays(3, 1, 0, 0); // no list, no caches: nothing happens
    EXPECT_FALSE(detached->currentGraphicsPipelineState());
}

} // namespace
} // namespace Korvel::Graphics::Driver
