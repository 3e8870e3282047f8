// A graphics driver: one static object per driver module, registered while its module starts
// and asked three preference questions when the default driver is chosen.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Graphics::Driver {

class GraphicsDriver {
public:
    virtual ~GraphicsDriver() = default;

    // Adds the driver to the registry; the driver module's initialiser calls it.
    virtual void initialize();
    // Removes the driver from the registry; drivers also release what they hold.
    virtual void finalize();

    virtual bool isExplicitlySelected() const = 0;
    virtual bool isPreferred() const = 0;
    virtual bool isFallback() const = 0;
    // The driver's single device, opened on first call; empty when it cannot be opened.
    virtual Core::SharedPointer<RenderingDevice> getMainDevice() = 0;
};

} // namespace Korvel::Graphics::Driver
