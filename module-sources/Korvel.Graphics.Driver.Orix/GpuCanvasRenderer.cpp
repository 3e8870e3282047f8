/*
 * Draws a window's frames through a FrameBufferedCanvasRenderer that ensureFrameRenderer makes or
 * replaces as needed. render calls it before drawing, so a size change takes effect at the next
 * render; present uses whatever renderer is there and does nothing without one. The clear colour
 * is kept here as well, so that it outlives a replaced renderer.
 */
#include "Korvel.Graphics.Driver.Orix/GpuCanvasRenderer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<GpuCanvasRenderer> GpuCanvasRenderer::create(Core::SharedPointer<WindowSystem::Window> window)
{
    return Core::makeSharedObject<GpuCanvasRenderer>(std::move(window));
}

Core::SharedPointer<TextureImageFactory> GpuCanvasRenderer::getTextureImageFactory()
{
    const Core::SharedPointer<RenderingDevice> device = window ? window->getDevice() : nullptr;
    return device ? device->createTextureImageFactory() : Core::SharedPointer<TextureImageFactory>();
}

void GpuCanvasRenderer::setClearColor(Math::Color color)
{
    clearColor = color;
    if (frameRenderer_)
        frameRenderer_->setClearColor(color);
}

void GpuCanvasRenderer::render(const Core::SharedPointer<Scene2D::Scene2DNode>& node)
{
    if (ensureFrameRenderer())
        frameRenderer_->render(node);
}

void GpuCanvasRenderer::present()
{
    if (frameRenderer_)
        frameRenderer_->present();
}

bool GpuCanvasRenderer::ensureFrameRenderer()
{
    if (!window)
        return false;
    const Math::Int2 size = window->getSize();
    // The extent is the window size at creation, so an unchanged window costs one comparison per
    // frame.
    if (frameRenderer_ && frameRenderer_->extent() == size)
        return true;
    const Core::SharedPointer<RenderingDevice> device = window->getDevice();
    if (!device)
        return false;
    // The old images' frames finish before their swap chain is replaced.
    if (frameRenderer_)
        frameRenderer_->waitForSubmittedFrames();
    SwapChainCreateInfo info;
    info.colorFormat = swapChainFormat;
    info.bufferCount = swapChainBufferCount;
    const Core::SharedPointer<CommandQueue>& queue = device->getDefaultCommandQueue();
    Core::SharedPointer<SwapChain> swapChain = window->createSwapChain(info, queue);
    if (!swapChain) {
        // The old renderer goes too, so present does nothing and the next render tries again even
        // at the same size.
        frameRenderer_.reset();
        return false;
    }
    frameRenderer_ = FrameBufferedCanvasRenderer::create(std::move(swapChain), queue, device, size);
    // A new renderer does not know the colour set earlier, so it is handed over before the first
    // frame.
    frameRenderer_->setClearColor(clearColor);
    return true;
}

} // namespace Korvel::Graphics::Driver::Orix
