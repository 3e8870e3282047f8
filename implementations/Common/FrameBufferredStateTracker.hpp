// A state tracker with one allocator and one list per buffered frame. This driver cannot
// record with it: beginning a recording answers -7, so every command answers -3.
#pragma once

#include "Common/AbstractStateTracker.hpp"

#include <vector>

namespace OrixCommon {

class FrameBufferredStateTracker final : public AbstractStateTracker {
public:
    FrameBufferredStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache, orix::ref<orix::device> device,
        orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue,
        uint32_t framebufferingCount);

    bool initializeCommandObjects() override;
    orix_error resetCommandList() override;
    orix_command_list endRecordingCommands() override;

private:
    uint32_t framebufferingCount;
    std::vector<orix::ref<orix::command_allocator>> commandAllocators;
    std::vector<orix::ref<orix::command_list>> commandLists;
};

} // namespace OrixCommon
