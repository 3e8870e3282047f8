// The one platform this driver offers.
#pragma once

#include "CInterface/Ref.hpp"

namespace OrixCommon {

class Direct3D12Platform final : public orix::platform {
public:
    Direct3D12Platform();

    // Whether the machine can run the backend; asked once, by the constructor.
    bool isAvailable() const { return available; }

    orix_device openDevice(const orix_device_open_info* openInfo) override;
    const char* getName() override;
    uint32_t getGpuCount() override;
    const char* getGpuName(uint32_t gpuIndex) override;
    int32_t getVersion() override;
    int32_t getImplementationVersion() override;
    orix_bool hasRealMultithreading() override;
    orix_bool isNative() override;
    orix_bool isCrossPlatform() override;
    orix_offline_shader_compiler createOfflineShaderCompiler() override;

private:
    bool available = false;
};

// The process-wide platform, created by the first call.
const orix::ref<orix::platform>& theDirect3D12Platform();

} // namespace OrixCommon
