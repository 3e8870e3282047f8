#include "Direct3D12/Direct3D12Backend.hpp"

#include "Common/Direct3D12Platform.hpp"

namespace OrixD3D12 {

orix::ref<orix::device> openDevice(const orix_device_open_info*)
{
    // The backend's device classes are not part of this library yet: no device opens.
    return {};
}

} // namespace OrixD3D12

bool OrixCommon::Direct3D12Platform::checkAvailability()
{
    return true;
}
