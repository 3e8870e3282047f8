#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"

#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"

namespace Korvel::Graphics::Driver {

void CommandList::resetWithoutPipelineState(const Core::SharedPointer<CommandAllocator>& allocator)
{
    reset(allocator, {});
}

} // namespace Korvel::Graphics::Driver
