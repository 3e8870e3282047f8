#pragma once
// The process-wide list of window-system drivers in registration order, made on first use,
// filled by module initialisers and destroyed at exit.
#include "Korvel.Graphics.WindowSystem/WindowSystemDriver.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::WindowSystem {

class WindowSystemRegistry {
public:
    void add(WindowSystemDriver* driver);
    // Raises "Failed to find element in Vector" when the driver is not registered.
    void remove(WindowSystemDriver* driver);
    const Basl::Vector<WindowSystemDriver*>& drivers() const { return drivers_; }

    // The first window system made, trying the supported and preferred drivers, then the
    // supported ones, then the fallbacks; a driver that fails does not end its pass.
    Core::SharedPointer<WindowSystem> createDefaultWindowSystem();

    static void destroyAtExit();

private:
    Basl::Vector<WindowSystemDriver*> drivers_;
};

WindowSystemRegistry& windowSystemRegistry();

} // namespace Korvel::Graphics::WindowSystem
