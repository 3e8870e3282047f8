#include "CInterface/Direct3D12Platform.hpp"

#include "CInterface/DeviceFactory.hpp"
#include "CInterface/LayerFactories.hpp"
#include "CInterface/MakeObject.hpp"

namespace OrixCommon {

Direct3D12Platform::Direct3D12Platform()
{
    available = OrixD3D12::isBackendAvailable();
}

orix_device Direct3D12Platform::openDevice(const orix_device_open_info* openInfo)
{
    // The platform keeps no reference to the device.
    return openBackendDevice(openInfo).disownHandle();
}

const char* Direct3D12Platform::getName()
{
    return "Direct3D12";
}

uint32_t Direct3D12Platform::getGpuCount()
{
    return 1;
}

const char* Direct3D12Platform::getGpuName(uint32_t)
{
    return "Default";
}

int32_t Direct3D12Platform::getVersion()
{
    return 1200;
}

int32_t Direct3D12Platform::getImplementationVersion()
{
    return 1200;
}

orix_bool Direct3D12Platform::hasRealMultithreading()
{
    return 1;
}

orix_bool Direct3D12Platform::isNative()
{
    return 1;
}

orix_bool Direct3D12Platform::isCrossPlatform()
{
    return 0;
}

orix_offline_shader_compiler Direct3D12Platform::createOfflineShaderCompiler()
{
    return OrixCommon::createOfflineShaderCompiler().disownHandle();
}

const orix::ref<orix::platform>& theDirect3D12Platform()
{
    // Created once per process; a creation that throws is tried again by the next call.
    // Released at process exit, which leaves earlier handles dangling.
    static const orix::ref<orix::platform> platform = orix::makeObject<Direct3D12Platform>();
    return platform;
}

} // namespace OrixCommon
