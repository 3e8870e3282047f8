#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

#include "Korvel.Core/OnceFlag.hpp"

#include <utility>

namespace Korvel::Graphics::Driver {
namespace {

constinit Core::OnceFlag registryOnce;
GraphicsDriverRegistry* theRegistry = nullptr;

template <class Test>
GraphicsDriver* firstDriverWhere(const GraphicsDriverRegistry& registry, Test test)
{
    for (GraphicsDriver* driver : registry.drivers())
        if ((driver->*test)())
            return driver;
    return nullptr;
}

} // namespace

GraphicsDriverRegistry& graphicsDriverRegistry()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new GraphicsDriverRegistry(); });
    return *theRegistry;
}

void GraphicsDriverRegistry::destroyAtExit()
{
    delete std::exchange(theRegistry, nullptr);
}

GraphicsDriver* selectDefaultGraphicsDriver(const GraphicsDriverRegistry& registry)
{
    for (auto test : {&GraphicsDriver::isExplicitlySelected, &GraphicsDriver::isPreferred, &GraphicsDriver::isFallback})
        if (GraphicsDriver* driver = firstDriverWhere(registry, test))
            return driver;
    return nullptr;
}

GraphicsDriver* getDefaultGraphicsDriver()
{
    return selectDefaultGraphicsDriver(graphicsDriverRegistry());
}

} // namespace Korvel::Graphics::Driver
