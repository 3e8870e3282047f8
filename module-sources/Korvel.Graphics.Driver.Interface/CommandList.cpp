/*
 * Calls the virtual reset with an empty pipeline state, so the reset of the concrete list runs.
 */
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"

#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"

namespace Korvel::Graphics::Driver {

CommandResult CommandList::resetWithoutPipelineState(const Core::SharedPointer<CommandAllocator>& allocator)
{
    return reset(allocator, {});
}

} // namespace Korvel::Graphics::Driver
