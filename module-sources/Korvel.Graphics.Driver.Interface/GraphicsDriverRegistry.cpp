/*
 * Picks the default driver by putting three yes-or-no questions to the registered drivers, in
 * falling priority.
 */
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

namespace Korvel::Graphics::Driver {

GraphicsDriver* selectDefaultGraphicsDriver(const GraphicsDriverRegistry& registry)
{
    // One question goes through the whole registry before the next is asked, so an explicitly
    // selected driver registered last still beats a preferred one registered first.
    for (auto test : {&GraphicsDriver::isExplicitlySelected, &GraphicsDriver::isPreferred, &GraphicsDriver::isFallback})
        if (GraphicsDriver* driver = registry.findFirst([&](GraphicsDriver* driver) { return (driver->*test)(); }))
            return driver;
    return nullptr;
}

GraphicsDriver* getDefaultGraphicsDriver()
{
    return selectDefaultGraphicsDriver(GraphicsDriverRegistry::instance());
}

} // namespace Korvel::Graphics::Driver
