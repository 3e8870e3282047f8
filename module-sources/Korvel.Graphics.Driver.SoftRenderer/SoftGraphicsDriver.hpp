// The fallback graphics driver: chosen only when no preferred driver is linked. Its one
// device is opened on first request and held until the driver is finalized.
#pragma once

#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftGraphicsDriver final : public GraphicsDriver {
public:
    // Leaves the registry, then drops the device.
    void finalize() override;

    bool isExplicitlySelected() const override { return false; }
    bool isPreferred() const override { return false; }
    bool isFallback() const override { return true; }
    // Not locked: the first call comes from the main thread during start-up.
    Core::SharedPointer<RenderingDevice> getMainDevice() override;

private:
    Core::SharedPointer<RenderingDevice> mainDevice;
};

// The module's static driver.
SoftGraphicsDriver& softGraphicsDriver();

} // namespace Korvel::Graphics::Driver::SoftRenderer
