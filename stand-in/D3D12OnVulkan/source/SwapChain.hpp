// A swap chain: back buffers of the layer's own, handed out in turn, and a presenter that copies
// the current one into the window (none for a swap chain without a window).
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Dxgi.hpp"
#include "WindowPresenter.hpp"

#include <memory>
#include <vector>

namespace D3D12OnVulkan {

class CommandQueue;
class Resource;

class SwapChain final : public ComObject<IDXGISwapChain3> {
public:
    static HRESULT create(CommandQueue& queue, const DXGI_SWAP_CHAIN_DESC& desc, ComPointer<SwapChain>& swapChain);

    HRESULT Present(UINT syncInterval, UINT flags) override;
    HRESULT GetBuffer(UINT buffer, REFIID riid, void** surface) override;
    UINT GetCurrentBackBufferIndex() override { return current_; }

private:
    explicit SwapChain(CommandQueue& queue);
    ~SwapChain() override;

    ComPointer<ID3D12CommandQueue> queue_;
    std::vector<ComPointer<Resource>> buffers_;
    UINT current_ = 0;
    std::unique_ptr<WindowPresenter> presenter_;
};

} // namespace D3D12OnVulkan
