#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

namespace Korvel::Graphics::WindowSystem {

Core::SharedPointer<WindowSystem> WindowSystemRegistry::createDefaultWindowSystem()
{
    using Test = bool (*)(WindowSystemDriver&);
    const Test passes[] = {
        [](WindowSystemDriver& driver) { return driver.isSupported() && driver.isPreferred(); },
        [](WindowSystemDriver& driver) { return driver.isSupported(); },
        [](WindowSystemDriver& driver) { return driver.isFallback(); },
    };
    Core::SharedPointer<WindowSystem> system;
    auto makes = [&](Test pass) {
        return findFirst([&](WindowSystemDriver* driver) {
            if (pass(*driver))
                system = driver->createWindowSystem();
            return bool(system);
        });
    };
    for (Test pass : passes)
        if (makes(pass))
            return system;
    return {};
}

void WindowSystemDriver::initialize()
{
    WindowSystemRegistry::instance().add(this);
}

void WindowSystemDriver::finalize()
{
    WindowSystemRegistry::instance().remove(this);
}

} // namespace Korvel::Graphics::WindowSystem
