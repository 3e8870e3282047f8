// The process-wide list of window-system drivers in registration order, made on first use,
// filled by module initialisers and destroyed at exit.
#pragma once

#include "Korvel.Graphics.WindowSystem/WindowSystemDriver.hpp"

#include "Korvel.Core/Registry.hpp"

namespace Korvel::Graphics::WindowSystem {

class WindowSystemRegistry : public Core::Registry<WindowSystemRegistry, WindowSystemDriver*> {
public:
    // The first window system made, trying the supported and preferred drivers, then the
    // supported ones, then the fallbacks; a driver that fails does not end its pass.
    Core::SharedPointer<WindowSystem> createDefaultWindowSystem();
};

} // namespace Korvel::Graphics::WindowSystem
