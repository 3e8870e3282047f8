/*
 * Ties a native window to its view, from opening through size changes to closing. The formats come
 * from the view, so view_ must be set before a swap chain or render pass is made. Events travel
 * from the native window through a handler that holds a plain pointer back here, which is cleared
 * on closing and on destruction.
 */
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/ApplicationView.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<ViewWindow> ViewWindow::create()
{
    return Core::makeSharedObject<ViewWindow>();
}

ViewWindow::~ViewWindow()
{
    detachEventHandler();
}

std::uint32_t ViewWindow::getColorBufferFormat()
{
    return view_->getColorBufferFormat();
}

std::uint32_t ViewWindow::getDepthStencilFormat()
{
    return view_->getDepthStencilFormat();
}

ViewExtent ViewWindow::updateExtent()
{
    if (window_) {
        const Math::Int2 size = window_->getSize();
        const ViewExtent current{static_cast<std::uint32_t>(size.x), static_cast<std::uint32_t>(size.y)};
        // With an extent of 640 x 480, a window now 800 x 600 gets a new swap chain; an unchanged
        // size costs only this comparison.
        if (current != extent_)
            recreateSwapChain(current.width, current.height);
    }
    return extent_;
}

bool ViewWindow::open(const Core::SharedPointer<ApplicationView>& owner)
{
    view_ = owner;
    const Core::SharedPointer<Engine>& engine = view_->application()->engine;
    WindowSystem::WindowCreateInfo info;
    info.title = Basl::String("Test Window");
    info.extent = {static_cast<std::int32_t>(initialWidth), static_cast<std::int32_t>(initialHeight)};
    info.resizable = true;
    // An engine without a window system (frames driven by hand) opens no windows.
    if (!engine || !engine->getWindowSystem())
        return false;
    window_ = engine->getWindowSystem()->createWindow(info);
    if (!window_)
        return false;
    device_ = engine->getDevice();
    window_->setDevice(device_);
    recreateSwapChain(initialWidth, initialHeight);
    // A window without a swap chain is given up at once, so a failed open leaves window_ empty and
    // a later close does nothing.
    if (!swapChain_) {
        window_->destroy();
        window_.reset();
        return false;
    }
    // Installed last, so the view receives no events through this handler until the window and its
    // swap chain both exist.
    window_->setEventHandler(Core::makeSharedObject<ViewWindowEventHandler>(this));
    return true;
}

void ViewWindow::recreateSwapChain(std::uint32_t width, std::uint32_t height)
{
    Driver::SwapChainCreateInfo info;
    info.colorFormat = getColorBufferFormat();
    info.depthStencilFormat = getDepthStencilFormat();
    info.width = width;
    info.height = height;
    info.bufferCount = backBufferCount;
    // The old chain is replaced even when this fails. While swapChain_ is empty,
    // getCurrentFramebuffer answers empty and swapBuffers does nothing.
    swapChain_ = window_->createSwapChain(info, device_->getDefaultCommandQueue());
    if (swapChain_)
        extent_ = {width, height};
}

Core::SharedPointer<Driver::Framebuffer> ViewWindow::getCurrentFramebuffer()
{
    return swapChain_ ? swapChain_->getCurrentBackBuffer() : Core::SharedPointer<Driver::Framebuffer>();
}

const Core::SharedPointer<Driver::RenderPass>& ViewWindow::getRenderPass()
{
    // Kept when the swap chain is made again, because it depends on the formats and not on the
    // size.
    if (!renderPass_) {
        Driver::RenderPassAttachmentDescription color;
        color.format = getColorBufferFormat();
        color.beginAction = Driver::AttachmentAction::Clear;
        const std::uint32_t depthFormat = getDepthStencilFormat();
        Driver::RenderPassDepthStencilDescription depth;
        depth.format = depthFormat;
        depth.beginAction = Driver::AttachmentAction::Clear;
        depth.stencilBeginAction = Driver::AttachmentAction::Clear;
        // A depth format of 0 means no depth-stencil attachment, so the filled-in description is
        // then left out.
        renderPass_ = device_->createRenderPass({&color, 1}, depthFormat != 0 ? &depth : nullptr);
    }
    return renderPass_;
}

void ViewWindow::swapBuffers()
{
    if (swapChain_)
        swapChain_->swapBuffers();
}

void ViewWindow::close()
{
    if (!window_)
        return;
    // The view lets go of this window while it is told; the window finishes closing first.
    const Core::SharedPointer<ViewWindow> self = Core::strongFromSelf(this);
    // Needs window_, through which the handler is reached, so it precedes the reset. Events raised
    // by destroy no longer get to the view.
    detachEventHandler();
    window_->destroy();
    window_.reset();
    // window_ is already empty here, so a close called again from the view returns at once.
    view_->windowClosed();
}

void ViewWindow::detachEventHandler()
{
    if (!window_)
        return;
    // The cast and the comparison leave alone a handler of another type or one that serves another
    // view window; with no handler the cast gives null.
    if (auto* handler = dynamic_cast<ViewWindowEventHandler*>(window_->eventHandler().get()))
        if (handler->viewWindow == this)
            handler->viewWindow = nullptr;
}

void ViewWindowEventHandler::dispatch(const WindowSystem::Event& event)
{
    EventHandler::dispatch(event);
    // Tested after the base dispatch; once the window has been detached, the event goes no
    // further.
    if (viewWindow == nullptr || !viewWindow->view())
        return;
    // Closing the window during the dispatch may take the view out of its application.
    const Core::SharedPointer<ApplicationView> view = viewWindow->view();
    view->dispatch(event);
}

} // namespace Brevon::Runtime
