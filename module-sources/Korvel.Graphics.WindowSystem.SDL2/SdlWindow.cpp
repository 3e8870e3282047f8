/*
 * Ties one native SDL window to the device, swap chain and canvas renderer that draw on it. The
 * device decides the path: a software device presents through an SDL renderer, other devices
 * through native window handles or an installed factory. Both software presenters need the
 * window's single SDL renderer, so a replaced one is released before its successor is made.
 * Closing drains the device, drops the presenters, leaves the window system and then destroys the
 * native window.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlNativeWindowHandles.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlRendererSwapChain.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Core/StandardStreams.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

// Shared by all windows; while it is null, windows on a GPU device get no canvas renderer.
GpuCanvasRendererFactory gpuCanvasRendererFactory = nullptr;

} // namespace

void installGpuCanvasRendererFactory(GpuCanvasRendererFactory factory)
{
    gpuCanvasRendererFactory = factory;
}

void SdlWindow::initialize()
{
    cursor_ = Raster::StandardCursor::arrow();
}

SdlWindow::~SdlWindow()
{
    if (handle_)
        destroy();
}

void SdlWindow::destroy()
{
    // Reads the field rather than getDevice(), so closing a window that never drew does not bring
    // up a device.
    if (device_)
        device_->finishExecution();
    if (swapChain_)
        swapChain_->releaseNativeSwapChain();
    if (canvasRenderer_) {
        canvasRenderer_->releaseResources();
        canvasRenderer_.reset();
    }
    // An SDL renderer must not outlive its window.
    releaseSoftwarePresenter();
    if (!handle_)
        return;
    // Forgetting the window may drop the window system's reference to it.
    Core::SharedPointer<SdlWindow> keepAlive = Core::strongFromSelf(this);
    // The id has to be read while the native window still exists, hence before SDL_DestroyWindow.
    if (owner_)
        std::exchange(owner_, nullptr)->forgetWindow(SDL_GetWindowID(handle_));
    SDL_DestroyWindow(std::exchange(handle_, nullptr));
}

Math::Int2 SdlWindow::getSize()
{
    int width = 0;
    int height = 0;
    if (handle_)
        SDL_GetWindowSize(handle_, &width, &height);
    return {width, height};
}

// The default device is looked up on first use unless setDevice came earlier; with no driver the
// result is null and the next call tries again.
Core::SharedPointer<Driver::RenderingDevice> SdlWindow::getDevice()
{
    if (!device_) {
        if (Driver::GraphicsDriver* driver = Driver::getDefaultGraphicsDriver())
            device_ = driver->getMainDevice();
    }
    return device_;
}

void SdlWindow::releaseSoftwarePresenter()
{
    // The pointer is weak, so a chain its holder has already dropped locks to null and leaves
    // nothing to take back.
    if (Core::SharedPointer<SdlRendererSwapChain> previous = softwareSwapChain_.lock())
        previous->releasePresenter();
    softwareSwapChain_.reset();
}

Core::SharedPointer<Driver::SwapChain> SdlWindow::createSwapChain(
    const Driver::SwapChainCreateInfo& createInfo, const Core::SharedPointer<Driver::CommandQueue>& queue)
{
    Driver::SwapChainCreateInfo info = createInfo;
    // Only 0 x 0 means the window's size: on an 800 x 600 window it becomes 800 x 600, while 0 x
    // 600 is passed on as given.
    if (info.width == 0 && info.height == 0) {
        const Math::Int2 size = getSize();
        info.width = static_cast<std::uint32_t>(size.x);
        info.height = static_cast<std::uint32_t>(size.y);
    }
    Core::SharedPointer<Driver::RenderingDevice> device = getDevice();
    if (!device || !handle_)
        return {};

    if (device->isSoftRenderer()) {
        // A window has one SDL renderer: the swap chain being replaced (after a resize, say)
        // gives it up before the new one asks for it.
        releaseSoftwarePresenter();
        Core::SharedPointer<SdlRendererSwapChain> chain = SdlRendererSwapChain::create(handle_, info, *device);
        softwareSwapChain_ = chain;
        return chain;
    }

    if (!fillNativeWindowHandles(handle_, info)) {
        Core::Stream& errors = Core::standardErrorStream();
        errors.writeAll("Unsupported window system");
        errors.newLine();
        return {};
    }
    // The old chain is offered to the device for the handover, so it gives up its native part only
    // after the new one has been created, and the device is drained first.
    Core::SharedPointer<Driver::SwapChain> old = swapChain_;
    if (old) {
        info.oldSwapChain = old;
        device->finishExecution();
    }
    Core::SharedPointer<Driver::SwapChain> created = device->createSwapChain(info, queue);
    if (old)
        old->releaseNativeSwapChain();
    swapChain_ = created;
    return created;
}

Core::SharedPointer<CanvasRenderer> SdlWindow::createCanvasRenderer()
{
    Core::SharedPointer<Driver::RenderingDevice> device = getDevice();
    if (!device || !handle_)
        return {};
    if (!device->isSoftRenderer()) {
        if (!gpuCanvasRendererFactory)
            return {};
        return gpuCanvasRendererFactory(Core::strongFromSelf(this));
    }
    // Release the previous renderer first: SDL gives a window only one.
    if (canvasRenderer_) {
        canvasRenderer_->releaseResources();
        canvasRenderer_.reset();
    }
    canvasRenderer_ = SdlCanvasRenderer::create(*this);
    return canvasRenderer_;
}

void SdlWindow::captureMouse()
{
    SDL_CaptureMouse(SDL_TRUE);
}

void SdlWindow::releaseMouse()
{
    SDL_CaptureMouse(SDL_FALSE);
}

void SdlWindow::setCursor(Core::SharedPointer<Raster::StandardCursor> cursor)
{
    // Compares identity, not shape. A null cursor is accepted and hides the pointer in
    // updateCursor.
    if (cursor.get() == cursor_.get())
        return;
    cursor_ = std::move(cursor);
    updateCursor();
}

void SdlWindow::updateCursor()
{
    if (cursor_ && !cursor_->isHidden()) {
        SDL_ShowCursor(SDL_ENABLE);
        // After destroy there is no owner to supply the SDL cursor, so only visibility changes.
        if (owner_)
            SDL_SetCursor(owner_->cursorFor(cursor_->index()));
    } else {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
