/*
 * Draws a node tree in software into a streaming texture of the window and queues that texture on
 * the SDL renderer. Each render clears, sizes and locks the texture, draws and unlocks; the frame
 * becomes visible only with a later present. Once resources are released, render returns at once
 * and no texture factory is handed out.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {

Core::SharedPointer<SdlCanvasRenderer> SdlCanvasRenderer::create(SdlWindow& window)
{
    auto renderer = Core::makeSharedObject<SdlCanvasRenderer>();
    if (!renderer->target_.open(window.sdlWindow()))
        return {};
    renderer->window_ = &window;
    return renderer;
}

void SdlCanvasRenderer::releaseResources()
{
    target_.release();
    window_ = nullptr;
}

Core::SharedPointer<Driver::TextureImageFactory> SdlCanvasRenderer::getTextureImageFactory()
{
    if (!window_)
        return {};
    Core::SharedPointer<Driver::RenderingDevice> device = window_->getDevice();
    return device ? device->createTextureImageFactory() : Core::SharedPointer<Driver::TextureImageFactory>();
}

void SdlCanvasRenderer::render(const Core::SharedPointer<Scene2D::Scene2DNode>& node)
{
    SDL_Renderer* renderer = target_.renderer();
    if (!renderer)
        return;
    const std::uint32_t rgba = Math::colorToSrgba8(clearColor_);
    // The packed colour keeps red in its lowest byte and alpha in its highest, so 0xFF0000FF
    // unpacks to 255, 0, 0, 255.
    SDL_SetRenderDrawColor(renderer, rgba & 0xFF, (rgba >> 8) & 0xFF, (rgba >> 16) & 0xFF, rgba >> 24);
    SDL_RenderClear(renderer);
    // The clear has already been queued, so without a node a present shows the plain clear colour.
    if (!node)
        return;

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Raster::PixelSurface surface;
    if (!target_.useTextureOfExtent({width, height}) || !target_.lock(surface))
        return;
    Scene2D::SoftCanvasTarget canvasTarget(surface);
    try {
        Scene2D::drawScene2DTree(canvasTarget, clearColor_, node);
    } catch (...) {
        // The texture must not stay locked for the next frame.
        target_.unlockAndCopy();
        throw;
    }
    target_.unlockAndCopy();
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
