// A ring of back buffers in process memory, each a texture's full view with a framebuffer of
// its own. Presenting is left to subclasses; the software swap chain itself shows nothing.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftSwapChain : public SwapChain {
    KORVEL_CLASS(SoftSwapChain, SwapChain)

public:
    std::uint32_t getColorBufferFormat() const override { return createInfo.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return createInfo.depthStencilFormat; }
    void releaseNativeSwapChain() override { }
    // Advances the current buffer, then presents the one that was current.
    void swapBuffers() override;
    Core::SharedPointer<Framebuffer> getCurrentBackBuffer() override;
    std::uint32_t getCurrentBackBufferIndex() const override { return std::uint32_t(currentBackBufferIndex); }
    std::uint32_t getFramebufferCount() const override { return std::uint32_t(framebuffers.size()); }
    void setOverlayPosition(Math::Int2) override { }
    // Presents the current back buffer.
    void presentBackBuffer() override { presentBackBufferView(backBuffers.at(currentBackBufferIndex)); }
    // What a window's presenter overrides: shows the view's surface.
    virtual void presentBackBufferView(const Core::SharedPointer<TextureView>&) { }

    SwapChainCreateInfo createInfo;
    Basl::Vector<Core::SharedPointer<TextureView>> backBuffers;
    Basl::Vector<Core::SharedPointer<Framebuffer>> framebuffers;
    std::uint64_t currentBackBufferIndex = 0;
};

// Copies the create info (without the swap chain it replaces; zero sizes and count become 1)
// and makes one colour texture, full view and framebuffer per buffer; no depth buffer. False
// when the device refuses a texture or framebuffer (what was made so far stays).
bool setUpSoftSwapChain(SoftSwapChain& swapChain, const SwapChainCreateInfo& createInfo, RenderingDevice& device);

} // namespace Korvel::Graphics::Driver::SoftRenderer
