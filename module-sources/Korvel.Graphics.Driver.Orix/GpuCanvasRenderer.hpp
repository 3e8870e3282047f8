// The 2D drawing target of a window on the GPU device: each frame is drawn by a frame-buffered
// renderer over the window's swap chain, made at the first frame and again whenever the
// window's size changes (after the frames of the old one have finished).
#pragma once

#include "Korvel.Graphics.Driver.Orix/FrameBufferedCanvasRenderer.hpp"

#include "Korvel.Graphics.WindowSystem/CanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem/Window.hpp"

namespace Korvel::Graphics::Driver::Orix {

class GpuCanvasRenderer final : public WindowSystem::CanvasRenderer {
    KORVEL_CLASS(GpuCanvasRenderer, WindowSystem::CanvasRenderer)

public:
    // Back buffers of the swap chains it asks the window for.
    static constexpr std::uint64_t swapChainBufferCount = 3;
    // B8G8R8A8 sRGB.
    static constexpr std::uint32_t swapChainFormat = 91;

    GpuCanvasRenderer() = default;
    explicit GpuCanvasRenderer(Core::SharedPointer<WindowSystem::Window> window) : window(std::move(window)) { }

    static Core::SharedPointer<GpuCanvasRenderer> create(Core::SharedPointer<WindowSystem::Window> window);

    // Nothing of the platform is held apart from the swap chain, which the window replaces.
    void releaseResources() override { }
    Core::SharedPointer<TextureImageFactory> getTextureImageFactory() override;
    void setClearColor(Math::Color color) override;
    // Draws nothing when the window gives no device or swap chain.
    void render(const Core::SharedPointer<Scene2D::Scene2DNode>& node) override;
    void present() override;

    const Core::SharedPointer<FrameBufferedCanvasRenderer>& frameRenderer() const { return frameRenderer_; }

private:
    bool ensureFrameRenderer();

    Core::SharedPointer<WindowSystem::Window> window;
    Core::SharedPointer<FrameBufferedCanvasRenderer> frameRenderer_;
    Math::Color clearColor;
};

} // namespace Korvel::Graphics::Driver::Orix
