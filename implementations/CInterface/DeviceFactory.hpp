// The seam through which the platform opens devices: the backend's factory by default,
// a fake backend in tests.
#pragma once

#include "CInterface/Ref.hpp"

namespace OrixCommon {

using DeviceFactory = orix::ref<orix::device> (*)(const orix_device_open_info* openInfo);

// Empty when the device cannot be opened.
orix::ref<orix::device> openBackendDevice(const orix_device_open_info* openInfo);

// Replaces the factory (null restores the backend's); returns the previous one. Not
// exported from the library.
DeviceFactory installDeviceFactory(DeviceFactory factory);

} // namespace OrixCommon
