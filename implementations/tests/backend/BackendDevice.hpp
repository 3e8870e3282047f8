// A device of the backend made directly, for the tests that look inside the backend.
#pragma once

#include "Direct3D12/ODXDevice.hpp"

inline orix::ref<orix::device> openBackendDevice()
{
    return OrixD3D12::ODXDevice::open(nullptr);
}
