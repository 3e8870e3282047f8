// A kind of window system the program can be given. Drivers are static objects that register
// themselves from their module's initialiser.
#pragma once

#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

namespace Korvel::Graphics::WindowSystem {

class WindowSystemDriver {
public:
    virtual ~WindowSystemDriver() = default;

    // Adds the driver to the window-system registry; finalize takes it out again.
    void initialize();
    void finalize();

    virtual bool isFallback() = 0;
    virtual bool isSupported() = 0;
    virtual bool isPreferred() = 0;
    // Empty when the window system cannot be made.
    virtual Core::SharedPointer<WindowSystem> createWindowSystem() = 0;
};

} // namespace Korvel::Graphics::WindowSystem
