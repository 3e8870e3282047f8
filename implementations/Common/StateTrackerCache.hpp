// A device's pipeline states by complete description, built once each, and the factory of
// state trackers.
#pragma once

#include "Common/ComputePipelineStateDescription.hpp"
#include "Common/GraphicsPipelineStateDescription.hpp"
#include "Common/ImmediateSharedObjects.hpp"

#include <mutex>
#include <string>
#include <unordered_map>

namespace OrixCommon {

class StateTrackerCache final : public orix::state_tracker_cache {
public:
    // The second argument is not used; the device passes 0.
    static orix::ref<orix::state_tracker_cache> create(const orix::ref<orix::device>& device, uint32_t);
    explicit StateTrackerCache(orix::ref<orix::device> device);

    orix_state_tracker createStateTracker(
        orix_command_list_type type, const orix::ref<orix::command_queue>& commandQueue) override;
    orix_state_tracker createStateTrackerWithCommandAllocator(orix_command_list_type type,
        const orix::ref<orix::command_queue>& commandQueue,
        const orix::ref<orix::command_allocator>& commandAllocator) override;
    orix_state_tracker createStateTrackerWithFrameBuffering(orix_command_list_type type,
        const orix::ref<orix::command_queue>& commandQueue, uint32_t frameBufferingCount) override;
    orix_immediate_renderer createImmediateRenderer() override;

    // Empty when the state cannot be built; the reason is appended to the error text. A
    // failure is not remembered: the next lookup of the description builds again.
    orix::ref<orix::pipeline_state> getOrCreateGraphicsPipelineState(
        const GraphicsPipelineStateDescription& description, std::string& errorText);
    orix::ref<orix::pipeline_state> getOrCreateComputePipelineState(
        const ComputePipelineStateDescription& description, std::string& errorText);

    // The immediate renderers' shared objects, made on the first call that finds the device
    // willing; null while it refuses one of them.
    const ImmediateSharedObjects* ensureImmediateSharedObjects();

    const orix::ref<orix::device>& getDevice() const { return device; }

private:
    orix::ref<orix::device> device;
    // Each map is locked for a whole lookup, a build on a miss included.
    std::mutex computePipelineStatesMutex;
    std::unordered_map<ComputePipelineStateDescription, orix::ref<orix::pipeline_state>> computePipelineStates;
    std::mutex graphicsPipelineStatesMutex;
    std::unordered_map<GraphicsPipelineStateDescription, orix::ref<orix::pipeline_state>> graphicsPipelineStates;
    std::mutex immediateSharedObjectsMutex;
    bool immediateSharedObjectsReady = false;
    ImmediateSharedObjects immediateSharedObjects;
};

} // namespace OrixCommon
