// A state tracker that records into one command list of its own.
#pragma once

#include "Common/AbstractStateTracker.hpp"

namespace OrixCommon {

class DirectStateTracker final : public AbstractStateTracker {
public:
    // ownsCommandAllocator: the tracker resets the allocator before each recording.
    DirectStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache, orix::ref<orix::device> device,
        orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue,
        orix::ref<orix::command_allocator> commandAllocator, bool ownsCommandAllocator);

    bool initializeCommandObjects() override;
    orix_error resetCommandList() override;
    orix_command_list endRecordingCommands() override;

private:
    orix::ref<orix::command_allocator> commandAllocator;
    orix::ref<orix::command_list> commandList;
    bool ownsCommandAllocator;
};

} // namespace OrixCommon
