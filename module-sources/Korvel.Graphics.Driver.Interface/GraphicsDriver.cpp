/*
 * Keeps a driver listed in the process-wide registry between initialize and finalize. The registry
 * stores the bare pointer, so finalize has to run while the driver still exists.
 */
#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

namespace Korvel::Graphics::Driver {

void GraphicsDriver::initialize()
{
    GraphicsDriverRegistry::instance().add(this);
}

void GraphicsDriver::finalize()
{
    GraphicsDriverRegistry::instance().remove(this);
}

} // namespace Korvel::Graphics::Driver
