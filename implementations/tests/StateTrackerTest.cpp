// The state-tracker cache and its trackers over a fake backend that records builder and
// command-list calls.
#include "RecordingBackend.hpp"

#include "Common/AbstractStateTracker.hpp"
#include "Common/StateTrackerCache.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <thread>

namespace {

using OrixCommon::AbstractStateTracker;
using OrixCommon::StateTrackerCache;
using OrixTest::RecordingDevice;

// Runs real trackers and a real cache over the recording device. A test drives a tracker, then
// reads the device's journal, counters and kept lists to see what reached the backend. The cache
// is built from device, so device must stay declared first.
class OrixStateTracker : public testing::Test {
protected:
    // The cast holds because the fixture itself made the device as a RecordingDevice.
    RecordingDevice& backend() { return *device.as<RecordingDevice>(); }
    StateTrackerCache& theCache() { return *cache.as<StateTrackerCache>(); }

    // Takes over the reference that the call returns without adding another. A null handle gives
    // an empty reference, which the creation tests look for.
    orix::ref<orix::state_tracker> makeTracker(const orix::ref<orix::command_queue>& commandQueue)
    {
        return orix::adoptHandle(cache->createStateTracker(ORIX_COMMAND_LIST_TYPE_DIRECT, commandQueue));
    }
    // A recording tracker with a command queue, the journal emptied.
    orix::ref<orix::state_tracker> recordingTracker()
    {
        orix::ref<orix::state_tracker> tracker = makeTracker(queue);
        // An expectation rather than an assertion, because the fatal macros need a function that
        // returns void.
        EXPECT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
        // Drops the entries of creation and of the start of recording, and also those of earlier
        // trackers in the same test. The counters and boundStates are not touched.
        backend().journal.clear();
        return tracker;
    }
    static const AbstractStateTracker& state(const orix::ref<orix::state_tracker>& tracker)
    {
        return *tracker.as<AbstractStateTracker>();
    }
    // Counts entries that begin with the prefix: a bare name counts the call with whatever
    // arguments, and a full entry counts one exact call. "setShaderSignature" does not match
    // "list.setShaderSignature".
    int count(const std::string& prefix) const
    {
        const auto& journal = device.as<RecordingDevice>()->journal;
        return static_cast<int>(std::count_if(
            journal.begin(), journal.end(), [&](const std::string& entry) { return entry.starts_with(prefix); }));
    }

    orix::ref<orix::device> device = orix::makeObject<RecordingDevice>();
    orix::ref<orix::state_tracker_cache> cache = StateTrackerCache::create(device, 0);
    orix::ref<orix::command_queue> queue = orix::makeObject<OrixTest::RecordingCommandQueue>();
    orix::ref<orix::shader> shader = orix::makeObject<OrixTest::Fake<orix::shader>>();
};

// Separates two savings: the tracker skips binding when nothing changed, and the cache skips
// building when it knows the description. Going back to old settings therefore binds again without
// a build.
TEST_F(OrixStateTracker, OneBuildPerDistinctDescription)
{
    auto tracker = recordingTracker();
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(backend().pipelineBuildersMade, 1);
    EXPECT_EQ(count("list.usePipelineState"), 1) << "an unchanged state is not bound again";

    tracker->setCullMode(2);
    // Repeats the value on purpose; it must not lead to another build.
    tracker->setCullMode(2);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(backend().pipelineBuildersMade, 2) << "a changed cull mode builds again";
    EXPECT_EQ(count("setCullMode(2)"), 1);

    // Back to the first settings, and a second tracker of the cache: both hit.
    tracker->setCullMode(0);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    auto other = recordingTracker();
    ASSERT_EQ(other->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(backend().pipelineBuildersMade, 2);
    // Read from boundStates because making the second tracker emptied the journal. The first list
    // bound the default state, the one for cull mode 2, and the default again.
    const auto& firstList = backend().list(0).boundStates;
    ASSERT_EQ(firstList.size(), 3u);
    EXPECT_EQ(firstList[2], firstList[0]) << "a hit answers the state of the first build";
    EXPECT_NE(firstList[1], firstList[0]);
    // The second tracker has its own list but shares the cache, so it gets the same state object.
    EXPECT_EQ(backend().list(1).boundStates.at(0), firstList[0]);
}

TEST_F(OrixStateTracker, AFailedBuildAnswersMinus10AndIsRetried)
{
    auto tracker = recordingTracker();
    backend().builderBehaviour.buildFails = true;
    backend().builderBehaviour.buildingLog = "vertex stage missing";
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_PIPELINE_BUILD_ERROR);
    EXPECT_EQ(state(tracker).getErrorText(), "vertex stage missing");
    // The text has 20 characters, and the cache asks for one more to hold the terminator.
    EXPECT_EQ(count("getBuildingLog(21)"), 1);
    // Without a pipeline state the draw must not reach the list.
    EXPECT_EQ(count("list.drawArrays"), 0);

    backend().builderBehaviour.buildFails = false;
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK) << "the failure was not cached";
    // One builder for the failure and one for the retry.
    EXPECT_EQ(backend().pipelineBuildersMade, 2);
    EXPECT_EQ(count("list.drawArrays(3, 1, 0, 0)"), 1);

    // The error text outlasts the successful draw and is cleared at the latest by the reset.
    EXPECT_EQ(tracker->reset(), ORIX_OK);
    EXPECT_EQ(state(tracker).getErrorText(), "");
}

// Calls the cache directly with one text that runs through four different failures. The cache must
// add to what the caller's text holds, not replace it.
TEST_F(OrixStateTracker, CacheFailureTextsAreAppended)
{
    OrixCommon::GraphicsPipelineStateDescription graphics;
    OrixCommon::ComputePipelineStateDescription compute;
    std::string errorText = "earlier\n";
    backend().refuseBuilders = true;
    EXPECT_FALSE(theCache().getOrCreateGraphicsPipelineState(graphics, errorText));
    EXPECT_FALSE(theCache().getOrCreateComputePipelineState(compute, errorText));
    backend().refuseBuilders = false;
    // Lets the builder be made but fails one of its settings, which has a message of its own.
    backend().builderBehaviour.failingCall = "setPrimitiveType";
    EXPECT_FALSE(theCache().getOrCreateGraphicsPipelineState(graphics, errorText));
    backend().builderBehaviour.failingCall = "";
    backend().builderBehaviour.buildFails = true;
    backend().builderBehaviour.buildingLog = "no shader";
    EXPECT_FALSE(theCache().getOrCreateComputePipelineState(compute, errorText));
    // The fixed messages end with a line break, while the builder's log is added just as it came.
    EXPECT_EQ(errorText, "earlier\n"
                         "Failed to create graphics pipeline builder.\n"
                         "Failed to create compute pipeline builder.\n"
                         "Failed to set some pipeline state builder parameters.\n"
                         "no shader");

    backend().builderBehaviour.buildFails = false;
    const auto first = theCache().getOrCreateComputePipelineState(compute, errorText);
    EXPECT_TRUE(first);
    EXPECT_EQ(theCache().getOrCreateComputePipelineState(compute, errorText), first);
    // One refused builder, one failed build and one good build; the last lookup was a hit and
    // added none.
    EXPECT_EQ(backend().computeBuildersMade, 3);
}

// Eight threads ask for the same new description at once. The cache has to make the later ones
// wait for, or find, the first one's state instead of building their own.
TEST_F(OrixStateTracker, ConcurrentLookupsBuildOnce)
{
    constexpr int threadCount = 8;
    // Holds the threads until all eight have arrived, so the lookups overlap instead of running
    // one after another.
    std::barrier start(threadCount);
    // Sized beforehand, so each thread writes its own element and nothing is moved in memory
    // meanwhile.
    std::vector<orix::ref<orix::pipeline_state>> results(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            OrixCommon::GraphicsPipelineStateDescription description;
            description.cullMode = 2;
            std::string errorText;
            start.arrive_and_wait();
            results[i] = theCache().getOrCreateGraphicsPipelineState(description, errorText);
        });
    for (std::thread& thread : threads)
        thread.join();
    // The counter is a plain int, so it is read after the threads have been joined.
    EXPECT_EQ(backend().pipelineBuildersMade, 1);
    for (const auto& result : results)
        EXPECT_EQ(result, results[0]);
}

TEST_F(OrixStateTracker, SettersMarkAChangeOnlyWhenAValueDiffers)
{
    auto tracker = recordingTracker();
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    // A changed state is bound again at the next draw, so the number of binds shows which setters
    // marked a change.
    const auto lookups = [&] { return count("list.usePipelineState"); };

    // Redundant settings: the defaults again, a bias of zeros, an empty mask.
    tracker->setDepthBias(0, 0, 0);
    // A mask of 0 selects no attachment, so turning blending on has nothing to change.
    tracker->setBlendState(0, 1);
    // Minus one has all bits set and so selects all the attachments, which already write all four
    // channels.
    tracker->setColorMask(-1, 1, 1, 1, 1);
    tracker->setDepthState(0, 0, 3);
    tracker->setStencilState(0, ~0u, ~0u);
    tracker->setVertexStage({}, nullptr);
    tracker->setSampleDescription(1, 0);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(lookups(), 1);

    // The setter has no flag for enabling the bias; a single factor other than zero turns it on,
    // and three zeros turn it off.
    tracker->setDepthBias(0, 0, 1);
    EXPECT_TRUE(state(tracker).getGraphicsState().depthBiasEnabled);
    tracker->setDepthBias(0, 0, 0);
    EXPECT_FALSE(state(tracker).getGraphicsState().depthBiasEnabled);

    // 0x8001 has bits 0 and 15 set, so the first and the last of the 16 attachments change and
    // those between do not.
    tracker->setBlendState(0x8001, 1);
    // Bound by reference, so the reads after setBlendFunction see the new values.
    const auto& attachments = state(tracker).getGraphicsState().renderTargetColorAttachments;
    for (size_t i = 0; i < attachments.size(); ++i)
        EXPECT_EQ(attachments[i].blendingEnabled, i == 0 || i == 15) << i;
    // 0x2 is bit 1 alone: attachment 1 takes the source alpha factor 6, and attachment 0 keeps its
    // default of 2.
    tracker->setBlendFunction(0x2, 4, 5, 2, 6, 7, 3);
    EXPECT_EQ(attachments[1].sourceAlphaFactor, 6u);
    EXPECT_EQ(attachments[0].sourceAlphaFactor, 2u);

    // The same shader with another entry point is a change; so is another layout.
    tracker->setVertexStage(shader, "main");
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    tracker->setVertexStage(shader, "main");
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    // The blend changes and the new vertex stage together cost one bind, and setting the same
    // stage again costs none.
    EXPECT_EQ(lookups(), 2);
    tracker->setVertexStage(shader, "other");
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(lookups(), 3);
    tracker->setVertexLayout(orix::makeObject<OrixTest::Fake<orix::vertex_layout>>());
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(lookups(), 4);
}

// Covers the tracker and the cache together. If the setter compared with !=, NaN would look like a
// change each time; if the key did, each lookup would miss and build again.
TEST_F(OrixStateTracker, ANaNBiasIsOneKeyAndNoRepeatedChange)
{
    auto tracker = recordingTracker();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 3; ++i) {
        tracker->setDepthBias(nan, 0, 0);
        ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    }
    EXPECT_EQ(backend().pipelineBuildersMade, 1);
    EXPECT_EQ(count("list.usePipelineState"), 1);
    // NaN is not equal to zero, so it counts as a bias.
    EXPECT_TRUE(state(tracker).getGraphicsState().depthBiasEnabled);
}

// Both kinds of pipeline use the list's one usePipelineState call, so binding one replaces the
// other. After a switch the tracker must bind again although no setting changed, while the cache
// keeps the builds at one per kind.
TEST_F(OrixStateTracker, DrawsAndDispatchesDisplaceEachOther)
{
    auto tracker = recordingTracker();
    tracker->setComputeStage(shader, "main");
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    ASSERT_EQ(tracker->dispatchCompute(1, 2, 3), ORIX_OK);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    ASSERT_EQ(tracker->dispatchCompute(1, 2, 3), ORIX_OK);
    EXPECT_EQ(count("list.usePipelineState"), 4);
    EXPECT_EQ(backend().pipelineBuildersMade, 1);
    EXPECT_EQ(backend().computeBuildersMade, 1);
    EXPECT_EQ(count("attachShaderWithEntryPoint(ref, 3, \"main\")"), 1);
}

// A new tracker is not recording. Calls that go to the command list are refused until
// beginRecordingCommands, while settings kept in the description are accepted.
TEST_F(OrixStateTracker, CommandsNeedARecording)
{
    auto tracker = makeTracker(queue);
    const orix::ref<orix::shader_signature> signature = orix::makeObject<OrixTest::Fake<orix::shader_signature>>();
    EXPECT_EQ(tracker->setShaderSignature(signature), ORIX_INVALID_OPERATION);
    EXPECT_FALSE(state(tracker).getGraphicsState().shaderSignature) << "nothing stored";
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_INVALID_OPERATION);
    EXPECT_EQ(tracker->dispatchCompute(1, 1, 1), ORIX_INVALID_OPERATION);
    EXPECT_EQ(tracker->setViewport(0, 0, 8, 8), ORIX_INVALID_OPERATION);
    EXPECT_EQ(tracker->endRenderPass(), ORIX_INVALID_OPERATION);
    // Both references are empty, yet the answer is not ORIX_NULL_POINTER: the check for a
    // recording comes before the null checks.
    EXPECT_EQ(tracker->beginRenderPass({}, {}, 0), ORIX_INVALID_OPERATION);
    EXPECT_EQ(tracker->setCullMode(2), ORIX_OK) << "settings need no recording";
    // The refused draw and dispatch stopped before a pipeline was looked up.
    EXPECT_EQ(backend().pipelineBuildersMade, 0);

    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    // The cull mode 2 set above is gone, so settings for a recording have to be made after it
    // begins.
    EXPECT_EQ(state(tracker).getGraphicsState().cullMode, 0u) << "a recording starts from the defaults";
    EXPECT_EQ(tracker->setShaderSignature(signature), ORIX_OK);
    EXPECT_EQ(count("list.setShaderSignature(ref)"), 1);
    // One call stores the signature in both the compute and the graphics state.
    EXPECT_EQ(state(tracker).getComputeState().shaderSignature, signature);
}

// The arguments are mostly distinct, so swapped ones show in the journal. The empty destination
// and the negative base vertex have to arrive as they are.
TEST_F(OrixStateTracker, CommandsPassOnUnchanged)
{
    auto tracker = recordingTracker();
    const orix::ref<orix::texture> texture = orix::makeObject<OrixTest::Fake<orix::texture>>();
    backend().list().pushConstantsResult = ORIX_OUT_OF_BOUNDS;
    const int values[2] = {1, 2};
    EXPECT_EQ(tracker->resolveTexture(texture, 1, 2, {}, 3, 4, 5, 6, 7), ORIX_OK);
    EXPECT_EQ(tracker->drawElements(6, 2, 1, -3, 4), ORIX_OK);
    EXPECT_EQ(tracker->pushConstants(8, 4, values), ORIX_OUT_OF_BOUNDS) << "the list's own code";
    EXPECT_THAT(backend().journal, testing::Contains("list.resolveTexture(ref, 1, 2, null, 3, 4, 5, 6, 7)"));
    EXPECT_THAT(backend().journal, testing::Contains("list.drawElements(6, 2, 1, -3, 4)"));
    EXPECT_THAT(backend().journal, testing::Contains("list.pushConstants(8, 4, ptr)"));
}

// A render pass with chosen attachments.
struct ChosenRenderPass : OrixTest::Fake<orix::renderpass> {
    // count is the caller's capacity on entry and the number of formats on return. When the
    // capacity is too small nothing is written, so the caller's values stay as they were.
    orix_error getColorAttachmentFormats(uint32_t* count, orix_texture_format* out) override
    {
        if (*count < formats.size())
            return ORIX_INVALID_PARAMETER;
        *count = static_cast<uint32_t>(formats.size());
        std::copy(formats.begin(), formats.end(), out);
        return ORIX_OK;
    }
    orix_texture_format getDepthStencilAttachmentFormat() override { return depthStencil; }
    // Sample count 4 and quality 1 differ from the defaults 1 and 0, so the tests can see that
    // they were taken from the pass.
    uint32_t getSampleCount() override { return 4; }
    uint32_t getSampleQuality() override { return 1; }

    std::vector<orix_texture_format> formats;
    orix_texture_format depthStencil = 0;
};

TEST_F(OrixStateTracker, RenderPassesGiveTheirFormats)
{
    auto tracker = recordingTracker();
    const orix::ref<orix::renderpass> pass = orix::makeObject<ChosenRenderPass>();
    pass.as<ChosenRenderPass>()->formats = {28, 91};
    pass.as<ChosenRenderPass>()->depthStencil = 45;
    const orix::ref<orix::framebuffer> framebuffer = orix::makeObject<OrixTest::Fake<orix::framebuffer>>();
    // Each reference is left out in turn, so both null checks are covered.
    EXPECT_EQ(tracker->beginRenderPass(pass, {}, 0), ORIX_NULL_POINTER);
    EXPECT_EQ(tracker->beginRenderPass({}, framebuffer, 0), ORIX_NULL_POINTER);

    ASSERT_EQ(tracker->beginRenderPass(pass, framebuffer, 1), ORIX_OK);
    EXPECT_EQ(count("list.beginRenderPass(ref, ref, 1)"), 1);
    const auto& graphics = state(tracker).getGraphicsState();
    EXPECT_EQ(graphics.renderTargetCount, 2u);
    // The second slot is checked because it shows that the whole list of formats was taken over,
    // not just its first entry.
    EXPECT_EQ(graphics.renderTargetColorAttachments[1].format, 91u);
    EXPECT_EQ(graphics.depthStencilFormat, 45u);
    EXPECT_EQ(graphics.sampleCount, 4u);
    EXPECT_EQ(graphics.sampleQuality, 1u);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(count("setRenderTargetFormat(1, 91)"), 1);

    // The same pass again changes nothing, so the next draw binds nothing.
    ASSERT_EQ(tracker->beginRenderPass(pass, framebuffer, 0), ORIX_OK);
    ASSERT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK);
    EXPECT_EQ(count("list.usePipelineState"), 1);

    // Nine targets exceed the builder's slots: the draw cannot be built.
    pass.as<ChosenRenderPass>()->formats.assign(9, 28);
    // Nine formats still fit the description, so the pass begins; the limit of 8 is met later,
    // when the draw applies the description to a builder.
    ASSERT_EQ(tracker->beginRenderPass(pass, framebuffer, 0), ORIX_OK);
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_PIPELINE_BUILD_ERROR);
    EXPECT_EQ(state(tracker).getErrorText(), "Failed to set some pipeline state builder parameters.\n");
    // The description refused the count itself, so the builder was not asked.
    EXPECT_EQ(count("setRenderTargetCount(9)"), 0);

    pass.as<ChosenRenderPass>()->formats.assign(17, 28);
    // Seventeen formats exceed the capacity that the tracker offers, and the pass's refusal is
    // returned as it is.
    EXPECT_EQ(tracker->beginRenderPass(pass, framebuffer, 0), ORIX_INVALID_PARAMETER) << "the pass's own code";
}

TEST_F(OrixStateTracker, RecordingHandsOverTheList)
{
    auto tracker = makeTracker(queue);
    // The list is closed right after creation, so the first recording starts with the same reset
    // as later ones.
    EXPECT_THAT(backend().journal, testing::ElementsAre("device.createCommandAllocator(1, ref)",
                                       "device.createCommandList(1, ref, null)", "list.close()"));
    backend().journal.clear();
    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    // The allocator is reset before the list, which then starts on it anew.
    EXPECT_THAT(backend().journal, testing::ElementsAre("allocator.reset()", "list.reset(ref, null)"));

    orix::ref<orix::command_list> list = orix::adoptHandle(tracker->endRecordingCommands());
    // The caller receives the tracker's own list, not a copy.
    EXPECT_EQ(list, backend().lists.at(0));
    EXPECT_EQ(tracker->endRecordingCommands(), nullptr) << "the second end has no list";
    // The first end finished the recording, so flushing has nothing to submit either.
    EXPECT_EQ(tracker->endRecordingAndFlushCommands(), ORIX_ERROR);

    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    EXPECT_EQ(tracker->endRecordingAndFlushCommands(), ORIX_OK);
    // Flushing submits the same list object again, since the tracker reuses one list for its
    // recordings.
    EXPECT_EQ(queue.as<OrixTest::RecordingCommandQueue>()->submitted.at(0), list);

    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    backend().list().closeResult = ORIX_ERROR;
    EXPECT_EQ(tracker->endRecordingCommands(), nullptr) << "a list that does not close is not handed out";
    // A failed close still ends the recording, so a new one must begin before the next draw.
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_INVALID_OPERATION);

    backend().list().resetResult = ORIX_ERROR;
    EXPECT_EQ(tracker->beginRecordingCommands(), ORIX_ERROR);
    // A failed reset must not leave the tracker in a recording state.
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_INVALID_OPERATION);
}

// A tracker made with the caller's allocator leaves resetting it to the caller. The allocator
// shares the backend's journal, so a reset would show up there.
TEST_F(OrixStateTracker, ACallersAllocatorIsNotReset)
{
    const orix::ref<orix::command_allocator> allocator =
        orix::makeObject<OrixTest::RecordingCommandAllocator>(&backend().journal);
    auto tracker = orix::adoptHandle(
        cache->createStateTrackerWithCommandAllocator(ORIX_COMMAND_LIST_TYPE_DIRECT, queue, allocator));
    ASSERT_TRUE(tracker);
    backend().journal.clear();
    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    EXPECT_THAT(backend().journal, testing::ElementsAre("list.reset(ref, null)"));
}

TEST_F(OrixStateTracker, WithoutAQueueFlushingIsRefused)
{
    auto tracker = makeTracker({});
    ASSERT_EQ(tracker->beginRecordingCommands(), ORIX_OK);
    // The queue is checked before the list is closed, so the refusal leaves the recording open and
    // the caller can still take the list.
    EXPECT_EQ(tracker->endRecordingAndFlushCommands(), ORIX_NULL_POINTER);
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_OK) << "the recording goes on";
    EXPECT_TRUE(orix::adoptHandle(tracker->endRecordingCommands()));
}

// Refuses the backend objects a tracker needs, one after another. Creation must answer null and
// let go of what it had already taken.
TEST_F(OrixStateTracker, CreationFailsWhenTheDeviceRefuses)
{
    backend().allocatorsLeft = 0;
    EXPECT_FALSE(makeTracker(queue));
    backend().allocatorsLeft = -1;
    backend().listsLeft = 0;
    EXPECT_FALSE(makeTracker(queue));
    // The one remaining reference is the fixture's own.
    EXPECT_EQ(cache.counter()->strongCount(), 1) << "failed trackers released their cache";

    // Two frames need two lists: the first is made, the second is refused, and the half-made
    // tracker must not be returned.
    backend().listsLeft = 1;
    EXPECT_FALSE(
        orix::adoptHandle(cache->createStateTrackerWithFrameBuffering(ORIX_COMMAND_LIST_TYPE_DIRECT, queue, 2)));
    EXPECT_EQ(cache->createImmediateRenderer(), nullptr);
}

TEST_F(OrixStateTracker, FrameBufferedTrackerCannotRecord)
{
    auto tracker =
        orix::adoptHandle(cache->createStateTrackerWithFrameBuffering(ORIX_COMMAND_LIST_TYPE_DIRECT, queue, 3));
    ASSERT_TRUE(tracker);
    // One allocator per frame, and one list each, closed right after creation.
    EXPECT_EQ(backend().allocators.size(), 3u);
    EXPECT_EQ(count("list.close()"), 3);
    // One reference belongs to the fixture and the other to the tracker.
    EXPECT_EQ(cache.counter()->strongCount(), 2) << "the tracker holds its cache";

    // Since recording cannot begin, the calls that follow are refused with the same answers as on
    // a tracker that has not begun one.
    EXPECT_EQ(tracker->beginRecordingCommands(), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(tracker->drawArrays(3, 1, 0, 0), ORIX_INVALID_OPERATION);
    EXPECT_EQ(tracker->endRecordingCommands(), nullptr);
    EXPECT_EQ(tracker->endRecordingAndFlushCommands(), ORIX_ERROR);
}

} // namespace
