// The backend's entry points for the platform object.
#include "CInterface/LayerFactories.hpp"
#include "Direct3D12/ODXDevice.hpp"

namespace OrixD3D12 {

bool isBackendAvailable()
{
    return true;
}

orix::ref<orix::device> openDevice(const orix_device_open_info* openInfo)
{
    return ODXDevice::open(openInfo);
}

} // namespace OrixD3D12
