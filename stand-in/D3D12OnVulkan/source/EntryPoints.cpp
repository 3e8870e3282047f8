// The two functions that open the layer: device creation and the debug interface.
#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "Device.hpp"
#include "VulkanContext.hpp"

#include <atomic>

namespace D3D12OnVulkan {
namespace {

std::atomic<bool> debugLayerRequested{false};

class Debug final : public ComObject<ID3D12Debug> {
public:
    void EnableDebugLayer() override { debugLayerRequested.store(true); }
};

} // namespace
} // namespace D3D12OnVulkan

HRESULT D3D12CreateDevice(IUnknown* adapter, D3D_FEATURE_LEVEL minimumFeatureLevel, REFIID riid, void** device)
{
    using namespace D3D12OnVulkan;
    // Only the default adapter exists; the Vulkan device offers what feature level 12.1 needs of it.
    if (adapter || minimumFeatureLevel < D3D_FEATURE_LEVEL_11_0 || minimumFeatureLevel > D3D_FEATURE_LEVEL_12_1)
        return E_INVALIDARG;
    if (!ID3D12Device::answers(riid))
        return E_NOINTERFACE;
    ComPointer<Device> created = Device::create(debugLayerRequested.load());
    if (!created)
        return E_FAIL;
    return handOut(created, riid, device);
}

HRESULT D3D12GetDebugInterface(REFIID riid, void** debug)
{
    using namespace D3D12OnVulkan;
    if (!validationLayerInstalled())
        return E_NOINTERFACE;
    return handOut(ComPointer<Debug>::adopt(new Debug), riid, debug);
}
