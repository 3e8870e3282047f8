/*
 * Records into a single command list that is reused for each recording: initializeCommandObjects
 * creates it closed, resetCommandList reopens it and makes it current, and endRecordingCommands
 * closes it and hands it out.
 */
#include "Common/DirectStateTracker.hpp"

#include "CInterface/Handles.hpp"

namespace OrixCommon {

DirectStateTracker::DirectStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache,
    orix::ref<orix::device> device, orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue,
    orix::ref<orix::command_allocator> commandAllocator, bool ownsCommandAllocator)
    : AbstractStateTracker(std::move(stateTrackerCache), std::move(device), commandListType, std::move(commandQueue)),
      commandAllocator(std::move(commandAllocator)), ownsCommandAllocator(ownsCommandAllocator)
{
}

bool DirectStateTracker::initializeCommandObjects()
{
    orix::ref<orix::command_list> list =
        orix::adoptHandle(device->createCommandList(commandListType, commandAllocator, {}));
    if (!list)
        return false;
    // A new list is open; closing it lets every recording start with a reset.
    list->close();
    commandList = std::move(list);
    return true;
}

orix_error DirectStateTracker::resetCommandList()
{
    if (ownsCommandAllocator) {
        // The allocator is reset before the list that records into it; one the tracker does not
        // own is left to its owner.
        if (const orix_error result = commandAllocator->reset())
            return result;
    }
    if (const orix_error result = commandList->reset(commandAllocator, {}))
        return result;
    // Set last, so a failed reset does not start a recording.
    currentCommandList = commandList;
    return ORIX_OK;
}

orix_command_list DirectStateTracker::endRecordingCommands()
{
    if (!currentCommandList)
        return nullptr;
    // Moving empties currentCommandList even when close fails, so the recording is over either
    // way; commandList keeps its reference for the next one.
    orix::ref<orix::command_list> list = std::move(currentCommandList);
    if (list->close() != ORIX_OK)
        return nullptr;
    return list.disownHandle();
}

} // namespace OrixCommon
