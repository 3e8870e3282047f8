// One command allocator and one state tracker per frame slot, so that a view records each frame
// into a list the GPU is no longer reading.
#pragma once
#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"

#include <array>

namespace Brevon::Runtime {

struct FrameBufferedCommandLists {
    Core::SharedPointer<Engine> engine;
    std::array<Core::SharedPointer<Driver::CommandAllocator>, framesInFlight> allocators;
    std::array<Core::SharedPointer<Driver::StateTracker>, framesInFlight> commandLists;

    // Every list records with its own slot's allocator on the default queue and starts closed.
    void createCommandLists(const Core::SharedPointer<Engine>& owner, Driver::CommandListType listType);
    // The current slot's allocator and list reset (the list without pipeline state), ready to record.
    const Core::SharedPointer<Driver::StateTracker>& resetCurrentCommandList();
    const Core::SharedPointer<Driver::StateTracker>& currentCommandList() const
    {
        return commandLists[currentFrameSlot(*engine)];
    }
    void finalize();
};

} // namespace Brevon::Runtime
