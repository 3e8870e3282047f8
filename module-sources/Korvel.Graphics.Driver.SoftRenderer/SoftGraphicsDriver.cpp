/*
 * Opens the software device on demand and keeps one shared reference to it; callers that hold
 * their own reference keep the device alive past finalize().
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftGraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

void SoftGraphicsDriver::finalize()
{
    GraphicsDriver::finalize();
    mainDevice.reset();
}

Core::SharedPointer<RenderingDevice> SoftGraphicsDriver::getMainDevice()
{
    // Tested on every call, so a request after finalize() opens a new device.
    if (!mainDevice)
        mainDevice = Core::makeSharedObject<SoftRenderingDevice>();
    return mainDevice;
}

SoftGraphicsDriver& softGraphicsDriver()
{
    // Constant-initialised and never destroyed: the at-exit clean-up finalizes it.
    static constinit SoftGraphicsDriver* driver = nullptr;
    if (driver == nullptr)
        driver = new SoftGraphicsDriver();
    return *driver;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
