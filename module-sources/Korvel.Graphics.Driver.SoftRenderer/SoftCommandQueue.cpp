/*
 * Unwraps a submitted list to its software implementation and replays its closures before
 * returning; no list is stored.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandQueue.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

void SoftCommandQueue::addCommandList(const Core::SharedPointer<CommandList>& list)
{
    if (!list)
        return;
    auto* softList = dynamic_cast<SoftCommandList*>(list->getImplementationList());
    if (softList == nullptr)
        return;
    // Held for the whole run, so lists added from several threads do not interleave; null and
    // foreign lists return without waiting.
    Core::MutexLock guard(lock);
    softList->execute();
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
