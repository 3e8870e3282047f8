// Opening the device of the best Orix platform. The two failures are reported on standard
// error, each time they happen: "Failed to get ORIX platform" when the loader lists no
// platform, "Failed to open the device" when the platform opens none.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

namespace Korvel::Graphics::Driver::Orix {

// ORIX_DEBUG asks for the driver's debug layer when it is set and does not begin with 'n' or
// '0'; an empty value asks for it too.
bool debugLayerRequested();

// A new device, holding the program's only reference to the Orix device, or empty.
Core::SharedPointer<RenderingDevice> openOrixDevice();

} // namespace Korvel::Graphics::Driver::Orix
