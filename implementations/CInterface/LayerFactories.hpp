// How the platform object reaches the layers built over it. Each operation is declared here and
// defined by the layer that implements it, so the C interface's side depends on no layer above.
#pragma once

#include "CInterface/Ref.hpp"

namespace OrixD3D12 {

// Defined by the Direct3D 12 backend (Direct3D12/).
// Whether this machine can run the backend; asked once, when the platform is created.
bool isBackendAvailable();
// Empty when the device cannot be opened.
orix::ref<orix::device> openDevice(const orix_device_open_info* openInfo);

} // namespace OrixD3D12

namespace OrixCommon {

// Defined by the common layer (Common/).
orix::ref<orix::offline_shader_compiler> createOfflineShaderCompiler();

} // namespace OrixCommon
