// The preferred graphics driver: the GPU through Orix. Its main device is opened on first
// request under a lock and kept only weakly, so it lives exactly as long as its holders; the
// next request after the last one let go opens a new device. A failed opening is not
// remembered: every request tries again.
#pragma once

#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/WeakPointer.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixGraphicsDriver final : public GraphicsDriver {
public:
    // Leaves the registry, then forgets the device.
    void finalize() override;

    bool isExplicitlySelected() const override { return false; }
    bool isPreferred() const override { return true; }
    bool isFallback() const override { return false; }
    // Any thread; one opening at a time, and threads arriving together share one device.
    Core::SharedPointer<RenderingDevice> getMainDevice() override;

private:
    Core::Mutex openingMutex;
    Core::WeakPointer<RenderingDevice> mainDevice;
};

// The module's static driver.
OrixGraphicsDriver& orixGraphicsDriver();

} // namespace Korvel::Graphics::Driver::Orix
