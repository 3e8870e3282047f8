// The backend's entry points for the platform object.
#include "CInterface/LayerFactories.hpp"

namespace OrixD3D12 {

bool isBackendAvailable()
{
    return true;
}

orix::ref<orix::device> openDevice(const orix_device_open_info*)
{
    // The backend's device classes are not part of this library yet: no device opens.
    return {};
}

} // namespace OrixD3D12
