// Runs the command lists handed to it, in order.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

// Purely abstract, so each device supplies its own queue. Lists and fences arrive as shared
// pointers by const reference, so an implementation that uses one after the call returns must keep
// its own copy of the pointer.
class CommandQueue : public Core::Shareable {
    KORVEL_CLASS(CommandQueue, Core::Shareable)

public:
    virtual void addCommandList(const Core::SharedPointer<CommandList>& list) = 0;
    virtual void finishExecution() = 0;
    virtual void signalFence(const Core::SharedPointer<Fence>& fence) = 0;
    virtual void waitFence(const Core::SharedPointer<Fence>& fence) = 0;
};

} // namespace Korvel::Graphics::Driver
