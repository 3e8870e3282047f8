/*
 * Submits command lists and passes fence operations to the queue's Orix handle, making no call for
 * an empty argument.
 */
#include "Korvel.Graphics.Driver.Orix/OrixCommandQueue.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixCommandList.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixFence.hpp"

namespace Korvel::Graphics::Driver::Orix {

void OrixCommandQueue::addCommandList(const Core::SharedPointer<CommandList>& list)
{
    if (!list)
        return;
    // The cast gives null for a recording list of another driver, which is skipped because it has
    // no Orix handle to submit.
    const auto* recording = dynamic_cast<const OrixCommandList*>(list->getImplementationList());
    if (recording == nullptr)
        return;
    orixAddCommandList(handle().get(), recording->handle());
}

void OrixCommandQueue::signalFence(const Core::SharedPointer<Fence>& fence)
{
    if (fence)
        orixSignalFence(handle().get(), handleOf<OrixFence>(fence));
}

void OrixCommandQueue::waitFence(const Core::SharedPointer<Fence>& fence)
{
    if (fence)
        orixWaitFence(handle().get(), handleOf<OrixFence>(fence));
}

} // namespace Korvel::Graphics::Driver::Orix
