/*
 * Makes, resets and drops the recording objects of the frame slots; createCommandLists must run
 * first, because the current slot is found through the engine it stores.
 */
#include "Brevon.Runtime.Core/FrameBufferedCommandLists.hpp"

namespace Brevon::Runtime {

void FrameBufferedCommandLists::createCommandLists(
    const Core::SharedPointer<Engine>& owner, Driver::CommandListType listType)
{
    engine = owner;
    Driver::RenderingDevice& device = *engine->getDevice();
    const Core::SharedPointer<Driver::CommandQueue>& queue = device.getDefaultCommandQueue();
    for (std::uint32_t slot = 0; slot < framesInFlight; ++slot) {
        allocators[slot] = device.createCommandAllocator(listType, queue);
        commandLists[slot] = device.createStateTracker(listType, allocators[slot]);
        // Closed at once, so the first resetCurrentCommandList meets the same state as later ones.
        if (commandLists[slot])
            commandLists[slot]->close();
    }
}

const Core::SharedPointer<Driver::StateTracker>& FrameBufferedCommandLists::resetCurrentCommandList()
{
    const std::uint32_t slot = currentFrameSlot(*engine);
    // The allocator is reset before the list that records with it. The engine's fence wait for
    // this slot must already have passed, as the GPU may read the old commands until then.
    if (allocators[slot])
        allocators[slot]->reset();
    if (commandLists[slot])
        commandLists[slot]->resetWithoutPipelineState(allocators[slot]);
    return commandLists[slot];
}

void FrameBufferedCommandLists::finalize()
{
    for (Core::SharedPointer<Driver::CommandAllocator>& allocator : allocators)
        allocator.reset();
    for (Core::SharedPointer<Driver::StateTracker>& list : commandLists)
        list.reset();
    engine.reset();
}

} // namespace Brevon::Runtime
