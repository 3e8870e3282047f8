/*
 * Sends device opening through one atomic, process-wide function pointer, where null stands for
 * OrixD3D12::openDevice.
 */
#include "CInterface/DeviceFactory.hpp"

#include "CInterface/LayerFactories.hpp"

#include <atomic>

namespace OrixCommon {
namespace {

constinit std::atomic<DeviceFactory> installedFactory{nullptr};

} // namespace

orix::ref<orix::device> openBackendDevice(const orix_device_open_info* openInfo)
{
    // Loaded once, so a swap on another thread cannot make it null between test and call.
    DeviceFactory factory = installedFactory.load(std::memory_order_acquire);
    return factory != nullptr ? factory(openInfo) : OrixD3D12::openDevice(openInfo);
}

DeviceFactory installDeviceFactory(DeviceFactory factory)
{
    return installedFactory.exchange(factory, std::memory_order_acq_rel);
}

} // namespace OrixCommon
