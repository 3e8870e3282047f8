// The swap chain of a window on the software device: a ring of device textures, each with its
// framebuffer, and on every swap the buffer just finished is copied into a streaming texture of
// the window's SDL renderer and presented. The buffers are made through the device interface
// with the software renderer's set-up (0 sizes and counts count as 1, no depth buffer).
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/SdlStreamingTexture.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlRendererSwapChain final : public Driver::SwapChain {
    KORVEL_CLASS(SdlRendererSwapChain, Driver::SwapChain)

public:
    // Empty when SDL refuses a renderer for the window or the device refuses a buffer.
    static Core::SharedPointer<SdlRendererSwapChain> create(
        SDL_Window* window, const Driver::SwapChainCreateInfo& info, Driver::RenderingDevice& device);

    std::uint32_t getColorBufferFormat() const override { return createInfo_.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return createInfo_.depthStencilFormat; }
    void releaseNativeSwapChain() override { }
    // Advances the current buffer, then presents the one that was current.
    void swapBuffers() override;
    Core::SharedPointer<Driver::Framebuffer> getCurrentBackBuffer() override;
    std::uint32_t getCurrentBackBufferIndex() const override { return static_cast<std::uint32_t>(current_); }
    std::uint32_t getFramebufferCount() const override { return static_cast<std::uint32_t>(framebuffers_.size()); }
    void setOverlayPosition(Math::Int2) override { }
    // Presents the current back buffer.
    void presentBackBuffer() override { presentBuffer(current_); }

    // Gives the window's SDL renderer up, so that another presenter can take the window; the
    // swap chain presents nothing afterwards.
    void releasePresenter() { presenter_.release(); }

    const Driver::SwapChainCreateInfo& createInfo() const { return createInfo_; }
    SDL_Renderer* sdlRenderer() const { return presenter_.renderer(); }
    Math::Int2 textureExtent() const { return presenter_.textureExtent(); }

private:
    bool setUp(const Driver::SwapChainCreateInfo& info, Driver::RenderingDevice& device);
    void presentBuffer(std::uint64_t index);

    Driver::SwapChainCreateInfo createInfo_;
    Basl::Vector<Core::SharedPointer<Driver::Texture>> textures_;
    Basl::Vector<Core::SharedPointer<Driver::TextureView>> backBuffers_;
    Basl::Vector<Core::SharedPointer<Driver::Framebuffer>> framebuffers_;
    std::uint64_t current_ = 0;
    SdlStreamingTexture presenter_;
    Basl::Vector<std::uint8_t> scratch_; // one back buffer read back
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
