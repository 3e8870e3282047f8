// The default command queue of the Orix device.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixCommandQueue final : public CommandQueue, public OrixHandleOwner<orix_command_queue> {
    KORVEL_CLASS(OrixCommandQueue, CommandQueue)

public:
    // Submits the list that records (a state tracker's wrapped list); nothing for an empty one.
    void addCommandList(const Core::SharedPointer<CommandList>& list) override;
    void finishExecution() override { orixFinishQueueExecution(handle().get()); }
    void signalFence(const Core::SharedPointer<Fence>& fence) override;
    void waitFence(const Core::SharedPointer<Fence>& fence) override;
};

} // namespace Korvel::Graphics::Driver::Orix
