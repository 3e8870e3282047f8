// What the platform object needs of the Direct3D 12 backend.
#pragma once

#include "Common/Ref.hpp"

namespace OrixD3D12 {

// Opens a device on the Direct3D 12 backend; empty when that fails.
orix::ref<orix::device> openDevice(const orix_device_open_info* openInfo);

} // namespace OrixD3D12
