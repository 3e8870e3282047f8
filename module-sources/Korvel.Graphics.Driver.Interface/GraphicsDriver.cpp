#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

namespace Korvel::Graphics::Driver {

void GraphicsDriver::initialize()
{
    graphicsDriverRegistry().add(this);
}

void GraphicsDriver::finalize()
{
    graphicsDriverRegistry().remove(this);
}

} // namespace Korvel::Graphics::Driver
