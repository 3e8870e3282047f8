// A window of the SDL2 window system. It stays registered with its window system, and so alive,
// from its creation until destroy.
#pragma once

#include "Korvel.Graphics.WindowSystem/Window.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlCanvasRenderer;
class SdlRendererSwapChain;
class SdlWindow;
class SdlWindowSystem;

// Makes the canvas renderer of a window on the GPU device; the GPU driver installs it.
using GpuCanvasRendererFactory = Core::SharedPointer<CanvasRenderer> (*)(const Core::SharedPointer<SdlWindow>& window);
void installGpuCanvasRendererFactory(GpuCanvasRendererFactory factory);

class SdlWindow final : public Window {
    KORVEL_CLASS(SdlWindow, Window)

public:
    SdlWindow(SDL_Window* handle, SdlWindowSystem* owner) : handle_(handle), owner_(owner) { }
    void initialize() override;
    ~SdlWindow() override;

    // Drains the device and lets go of the presenters before the native window closes.
    void destroy() override;
    Math::Int2 getSize() override;
    Core::SharedPointer<Driver::RenderingDevice> getDevice() override;
    void setDevice(Core::SharedPointer<Driver::RenderingDevice> device) override { device_ = std::move(device); }
    // On the software device: a new SDL-renderer swap chain, which the window does not keep
    // (the one it replaces gives the window's SDL renderer up first). Otherwise a swap chain of
    // the device on the native window, replacing the window's previous one.
    Core::SharedPointer<Driver::SwapChain> createSwapChain(
        const Driver::SwapChainCreateInfo& info, const Core::SharedPointer<Driver::CommandQueue>& queue) override;
    // On the software device the window keeps its canvas renderer, replacing the previous one;
    // on the GPU device the GPU driver's renderer is returned and not kept.
    Core::SharedPointer<CanvasRenderer> createCanvasRenderer() override;
    void captureMouse() override;
    void releaseMouse() override;
    void setCursor(Core::SharedPointer<Raster::StandardCursor> cursor) override;

    SDL_Window* sdlWindow() const { return handle_; }
    bool isOpen() const { return handle_ != nullptr; }
    const Core::SharedPointer<Raster::StandardCursor>& cursor() const { return cursor_; }
    const Core::SharedPointer<Driver::SwapChain>& swapChain() const { return swapChain_; }
    const Core::SharedPointer<SdlCanvasRenderer>& canvasRenderer() const { return canvasRenderer_; }

private:
    void updateCursor();
    void releaseSoftwarePresenter();

    Core::SharedPointer<Raster::StandardCursor> cursor_;
    SDL_Window* handle_;
    SdlWindowSystem* owner_; // not owned; cleared on destroy
    Core::SharedPointer<Driver::RenderingDevice> device_;
    Core::SharedPointer<Driver::SwapChain> swapChain_;
    Core::SharedPointer<SdlCanvasRenderer> canvasRenderer_;
    // The last software swap chain, so that its SDL renderer can be taken back from it.
    Core::WeakPointer<SdlRendererSwapChain> softwareSwapChain_;
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
