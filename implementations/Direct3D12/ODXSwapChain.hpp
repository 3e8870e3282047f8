// A DXGI flip-model swap chain on a queue: each back buffer wrapped as a texture with a full view
// and a one-attachment framebuffer, all sharing one depth-stencil texture.
#pragma once

#include "CInterface/Ref.hpp"
#include "Common/OverlaySwapChainWindow.hpp"

#include "D3D12OnVulkan/Dxgi.hpp"

#include <memory>
#include <vector>

namespace OrixD3D12 {

class ODXSwapChain final : public orix::swap_chain {
public:
    // Empty when DXGI or a texture refuses; the queue is the device's default one when empty.
    static orix::ref<orix::swap_chain> create(const orix::ref<orix::device>& device,
        const orix::ref<orix::command_queue>& queue, const orix_swap_chain_create_info& createInfo);

    orix_error swapBuffers() override;
    orix_framebuffer getCurrentBackBuffer() override;
    uint32_t getCurrentBackBufferIndex() override;
    uint32_t getFramebufferCount() override;
    orix_error setOverlayPosition(int32_t x, int32_t y) override;

    // For tests and tools.
    const std::vector<orix::ref<orix::framebuffer>>& framebuffers() const { return backBuffers; }
    OrixCommon::OverlaySwapChainWindow* overlayWindow() const { return overlay.get(); }

private:
    orix::ref<orix::device> device;
    NativeWindow window{};
    ComPointer<IDXGISwapChain3> swapChain;
    std::vector<orix::ref<orix::framebuffer>> backBuffers;
    uint32_t backBufferIndex = 0;
    uint32_t bufferCount = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    // With the create info's overlay flag, where the window system offers one.
    std::shared_ptr<OrixCommon::OverlaySwapChainWindow> overlay;
};

} // namespace OrixD3D12
