/*
 * Creates one allocator and one closed command list for each buffered frame, all for the same list
 * type, and keeps them in two vectors where equal indices belong to the same frame.
 */
#include "Common/FrameBufferredStateTracker.hpp"

#include "CInterface/Handles.hpp"

namespace OrixCommon {

FrameBufferredStateTracker::FrameBufferredStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache,
    orix::ref<orix::device> device, orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue,
    uint32_t framebufferingCount)
    : AbstractStateTracker(std::move(stateTrackerCache), std::move(device), commandListType, std::move(commandQueue)),
      framebufferingCount(framebufferingCount)
{
}

bool FrameBufferredStateTracker::initializeCommandObjects()
{
    commandAllocators.reserve(framebufferingCount);
    commandLists.reserve(framebufferingCount);
    for (uint32_t frame = 0; frame < framebufferingCount; ++frame) {
        orix::ref<orix::command_allocator> allocator =
            orix::adoptHandle(device->createCommandAllocator(commandListType, commandQueue));
        if (!allocator)
            return false;
        orix::ref<orix::command_list> list =
            orix::adoptHandle(device->createCommandList(commandListType, allocator, {}));
        if (!list || list->close() != ORIX_OK)
            return false;
        // Both are stored only once the pair is complete, so the vectors keep equal lengths: with
        // a count of 3 and a refusal at frame 1, one pair stays and the answer is false.
        commandAllocators.push_back(std::move(allocator));
        commandLists.push_back(std::move(list));
    }
    return true;
}

orix_error FrameBufferredStateTracker::resetCommandList()
{
    return ORIX_UNIMPLEMENTED;
}

orix_command_list FrameBufferredStateTracker::endRecordingCommands()
{
    return nullptr;
}

} // namespace OrixCommon
