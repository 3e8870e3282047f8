// The DXGI factory: swap chains on a command queue.
#include "ComObject.hpp"
#include "CommandQueue.hpp"
#include "D3D12OnVulkan/Dxgi.hpp"
#include "SwapChain.hpp"

namespace D3D12OnVulkan {
namespace {

class DxgiFactory final : public ComObject<IDXGIFactory4> {
public:
    // The device argument has to be a command queue; anything else gives DXGI_ERROR_INVALID_CALL,
    // as does a null device or desc. The output is nulled before those checks, so every later
    // failure leaves the caller a null pointer.
    HRESULT CreateSwapChain(IUnknown* device, DXGI_SWAP_CHAIN_DESC* desc, IDXGISwapChain** swapChain) override
    {
        if (!swapChain)
            return E_POINTER;
        *swapChain = nullptr;
        ComPointer<ID3D12CommandQueue> queue;
        if (!device || !desc || FAILED(device->QueryInterface(IID_PPV_ARGS(queue.put()))))
            return DXGI_ERROR_INVALID_CALL;
        ComPointer<SwapChain> created;
        HRESULT result = SwapChain::create(*static_cast<CommandQueue*>(queue.get()), *desc, created);
        if (FAILED(result))
            return result;
        *swapChain = created.detach();
        return S_OK;
    }
};

} // namespace
} // namespace D3D12OnVulkan

// Makes a new factory on each call; DxgiFactory adds no fields of its own, so two of them behave
// alike.
HRESULT CreateDXGIFactory1(REFIID riid, void** factory)
{
    using namespace D3D12OnVulkan;
    return handOut(ComPointer<DxgiFactory>::adopt(new DxgiFactory), riid, factory);
}
