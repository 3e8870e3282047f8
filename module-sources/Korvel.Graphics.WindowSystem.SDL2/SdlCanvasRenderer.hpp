// The 2D drawing target of a window on the software device: the Scene2D tree is drawn by the
// software canvas straight into the locked streaming texture, sized to the window each frame.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/SdlStreamingTexture.hpp"

#include "Korvel.Graphics.WindowSystem/CanvasRenderer.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlWindow;

class SdlCanvasRenderer final : public CanvasRenderer {
    KORVEL_CLASS(SdlCanvasRenderer, CanvasRenderer)

public:
    // Empty when SDL refuses a renderer for the window.
    static Core::SharedPointer<SdlCanvasRenderer> create(SdlWindow& window);
    ~SdlCanvasRenderer() override { releaseResources(); }

    void releaseResources() override;
    // The window device's factory; empty once released.
    Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() override;
    void setClearColor(Math::Color color) override { clearColor_ = color; }
    void render(const Core::SharedPointer<Scene2D::Scene2DNode>& node) override;
    void present() override { target_.present(); }

    SDL_Renderer* sdlRenderer() const { return target_.renderer(); }
    Math::Int2 textureExtent() const { return target_.textureExtent(); }

private:
    SdlWindow* window_ = nullptr; // not owned; cleared on release
    SdlStreamingTexture target_;
    Math::Color clearColor_;
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
