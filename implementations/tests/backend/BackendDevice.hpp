// A device of the backend made directly, for the tests that look inside the backend.
#pragma once

#include "Direct3D12/ODXDevice.hpp"

// Defined in sanitizer builds only (see the stand-in's LeakCheckOptions.cpp).
[[gnu::weak]] void keepVulkanLibrariesLoaded();

inline orix::ref<orix::device> openBackendDevice()
{
    orix::ref<orix::device> device = OrixD3D12::ODXDevice::open(nullptr);
    if (device && keepVulkanLibrariesLoaded)
        keepVulkanLibrariesLoaded();
    return device;
}
