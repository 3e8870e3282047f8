/*
 * Looks up pipeline states by description, building them on a miss, and makes state trackers and
 * immediate renderers for one device. Both lookups run through getOrBuild and differ only in the
 * map, mutex, builder and error text they pass. The tracker methods construct their object with a
 * reference to this cache and send it through initialized, which yields a raw handle or null.
 * Graphics states, compute states and the shared immediate objects have separate mutexes, so a
 * slow build of one kind does not hold up the others.
 */
#include "Common/StateTrackerCache.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"
#include "Common/DirectStateTracker.hpp"
#include "Common/FrameBufferredStateTracker.hpp"
#include "Common/ImmediateRenderer.hpp"

namespace OrixCommon {
namespace {

// One lookup of either kind; a builder of that kind is made only on a miss.
template <class Description, class MakeBuilder>
orix::ref<orix::pipeline_state> getOrBuild(std::mutex& mutex,
    std::unordered_map<Description, orix::ref<orix::pipeline_state>>& states, const Description& description,
    std::string& errorText, MakeBuilder makeBuilder, const char* noBuilderText)
{
    // Held through the build, so two threads asking for the same new description share one state:
    // the second waits, then finds it in the map.
    std::lock_guard lock(mutex);
    if (const auto found = states.find(description); found != states.end())
        return found->second;

    const auto builder = orix::adoptHandle(makeBuilder());
    if (!builder) {
        errorText += noBuilderText;
        return {};
    }
    if (description.applyTo(*builder.get()) != ORIX_OK) {
        errorText += "Failed to set some pipeline state builder parameters.\n";
        return {};
    }
    orix::ref<orix::pipeline_state> state = orix::adoptHandle(builder->build());
    if (!state) {
        const uint32_t logLength = builder->getBuildingLogLength();
        // One character more than the log, for the terminator: a length of 120 gives a buffer of
        // 121. Appending through c_str() stops at the first null, which keeps the padding out of
        // the error text.
        std::string log(size_t{logLength} + 1, '\0');
        builder->getBuildingLog(logLength + 1, log.data());
        errorText += log.c_str();
        return {};
    }
    states.emplace(description, state);
    return state;
}

// Answers the tracker's handle once its command objects exist, else releases it.
orix_state_tracker initialized(orix::ref<orix::state_tracker> tracker)
{
    if (!tracker.as<AbstractStateTracker>()->initializeCommandObjects())
        return nullptr;
    // Gives up the local reference without releasing it; the caller now holds it and has to
    // release it.
    return tracker.disownHandle();
}

} // namespace

orix::ref<orix::state_tracker_cache> StateTrackerCache::create(const orix::ref<orix::device>& device, uint32_t)
{
    return orix::makeObject<StateTrackerCache>(device);
}

StateTrackerCache::StateTrackerCache(orix::ref<orix::device> device) : device(std::move(device))
{
}

orix_state_tracker StateTrackerCache::createStateTracker(
    orix_command_list_type type, const orix::ref<orix::command_queue>& commandQueue)
{
    orix::ref<orix::command_allocator> allocator =
        orix::adoptHandle(device->createCommandAllocator(type, commandQueue));
    if (!allocator)
        return nullptr;
    // The last argument is true for an allocator made here and false for one the caller supplied.
    return initialized(orix::makeObject<DirectStateTracker>(
        orix::selfRef<orix::state_tracker_cache>(this), device, type, commandQueue, allocator, true));
}

orix_state_tracker StateTrackerCache::createStateTrackerWithCommandAllocator(orix_command_list_type type,
    const orix::ref<orix::command_queue>& commandQueue, const orix::ref<orix::command_allocator>& commandAllocator)
{
    return initialized(orix::makeObject<DirectStateTracker>(
        orix::selfRef<orix::state_tracker_cache>(this), device, type, commandQueue, commandAllocator, false));
}

orix_state_tracker StateTrackerCache::createStateTrackerWithFrameBuffering(
    orix_command_list_type type, const orix::ref<orix::command_queue>& commandQueue, uint32_t frameBufferingCount)
{
    return initialized(orix::makeObject<FrameBufferredStateTracker>(
        orix::selfRef<orix::state_tracker_cache>(this), device, type, commandQueue, frameBufferingCount));
}

orix_immediate_renderer StateTrackerCache::createImmediateRenderer()
{
    return ImmediateRenderer::create(orix::selfRef<orix::state_tracker_cache>(this)).disownHandle();
}

const ImmediateSharedObjects* StateTrackerCache::ensureImmediateSharedObjects()
{
    std::lock_guard lock(immediateSharedObjectsMutex);
    // The flag stays false after a failed create, so the next call tries again. Once it is true,
    // create is not run again and the returned pointer stays good for as long as the cache lives.
    if (!immediateSharedObjectsReady)
        immediateSharedObjectsReady = immediateSharedObjects.create(device);
    return immediateSharedObjectsReady ? &immediateSharedObjects : nullptr;
}

orix::ref<orix::pipeline_state> StateTrackerCache::getOrCreateGraphicsPipelineState(
    const GraphicsPipelineStateDescription& description, std::string& errorText)
{
    return getOrBuild(
        graphicsPipelineStatesMutex, graphicsPipelineStates, description, errorText,
        [this] { return device->createPipelineBuilder(); }, "Failed to create graphics pipeline builder.\n");
}

orix::ref<orix::pipeline_state> StateTrackerCache::getOrCreateComputePipelineState(
    const ComputePipelineStateDescription& description, std::string& errorText)
{
    return getOrBuild(
        computePipelineStatesMutex, computePipelineStates, description, errorText,
        [this] { return device->createComputePipelineBuilder(); }, "Failed to create compute pipeline builder.\n");
}

} // namespace OrixCommon
