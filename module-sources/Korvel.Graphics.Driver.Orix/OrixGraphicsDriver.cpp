#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixDeviceOpening.hpp"

namespace Korvel::Graphics::Driver::Orix {

void OrixGraphicsDriver::finalize()
{
    GraphicsDriver::finalize();
    mainDevice.reset();
}

Core::SharedPointer<RenderingDevice> OrixGraphicsDriver::getMainDevice()
{
    // Always under the lock: a reader outside it could look at the weak pointer while an opening
    // replaces it and frees the control block it names.
    Core::MutexLock guard(openingMutex);
    if (Core::SharedPointer<RenderingDevice> device = mainDevice.lock())
        return device;
    Core::SharedPointer<RenderingDevice> device = openOrixDevice();
    mainDevice = device;
    return device;
}

OrixGraphicsDriver& orixGraphicsDriver()
{
    // Constant-initialised and never destroyed: the at-exit clean-up finalizes it.
    static constinit OrixGraphicsDriver* driver = nullptr;
    if (driver == nullptr)
        driver = new OrixGraphicsDriver();
    return *driver;
}

} // namespace Korvel::Graphics::Driver::Orix
