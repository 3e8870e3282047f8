#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Core/OnceFlag.hpp"

namespace Korvel::Graphics::WindowSystem {
namespace {

constinit Core::OnceFlag registryOnce;
WindowSystemRegistry* theRegistry = nullptr;

} // namespace

WindowSystemRegistry& windowSystemRegistry()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new WindowSystemRegistry(); });
    return *theRegistry;
}

void WindowSystemRegistry::destroyAtExit()
{
    delete std::exchange(theRegistry, nullptr);
}

void WindowSystemRegistry::add(WindowSystemDriver* driver)
{
    drivers_.add(driver);
}

void WindowSystemRegistry::remove(WindowSystemDriver* driver)
{
    drivers_.remove(driver);
}

Core::SharedPointer<WindowSystem> WindowSystemRegistry::createDefaultWindowSystem()
{
    using Test = bool (*)(WindowSystemDriver&);
    const Test passes[] = {
        [](WindowSystemDriver& driver) { return driver.isSupported() && driver.isPreferred(); },
        [](WindowSystemDriver& driver) { return driver.isSupported(); },
        [](WindowSystemDriver& driver) { return driver.isFallback(); },
    };
    for (Test pass : passes) {
        for (WindowSystemDriver* driver : drivers_) {
            if (!pass(*driver))
                continue;
            Core::SharedPointer<WindowSystem> system = driver->createWindowSystem();
            if (system)
                return system;
        }
    }
    return {};
}

void WindowSystemDriver::initialize()
{
    windowSystemRegistry().add(this);
}

void WindowSystemDriver::finalize()
{
    windowSystemRegistry().remove(this);
}

} // namespace Korvel::Graphics::WindowSystem
