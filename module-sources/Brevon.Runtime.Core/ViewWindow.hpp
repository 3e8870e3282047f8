// The window of a view: the native window, its swap chain of three back buffers on the device's
// default queue (made again when the window's size changes) and the render pass that draws into
// the back buffers. It and its view hold each other until the window closes.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/Window.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ApplicationView;
class ViewWindowEventHandler;

struct ViewExtent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    friend constexpr bool operator==(ViewExtent, ViewExtent) = default;
};

class ViewWindow : public Core::Shareable {
    KORVEL_CLASS(ViewWindow, Core::Shareable)

public:
    static constexpr std::uint32_t initialWidth = 640;
    static constexpr std::uint32_t initialHeight = 480;
    static constexpr std::uint64_t backBufferCount = 3;

    static Core::SharedPointer<ViewWindow> create();
    // Lets go of the native window's event handler, which points back here.
    ~ViewWindow() override;

    virtual std::uint32_t getColorBufferFormat();
    virtual std::uint32_t getDepthStencilFormat();
    ViewExtent getExtent() const { return extent_; }
    // Makes the swap chain again when the native window's size differs from the extent; the
    // extent afterwards.
    virtual ViewExtent updateExtent();
    // A resizable "Test Window" of 640 x 480 on the engine's window system and device, its swap
    // chain, and the handler that passes its events to the view. False when the engine has no
    // window system or the window or the swap chain cannot be made.
    virtual bool open(const Core::SharedPointer<ApplicationView>& owner);
    // The back buffer to draw this frame; empty without a swap chain.
    virtual Core::SharedPointer<Driver::Framebuffer> getCurrentFramebuffer();
    // One colour attachment of the view's format cleared at the start (and a depth-stencil one
    // when the view has a depth format); made on first use.
    virtual const Core::SharedPointer<Driver::RenderPass>& getRenderPass();
    virtual void swapBuffers();
    // Destroys the native window, then tells the view.
    virtual void close();

    // A swap chain of the size; the extent follows only when it could be made, so a failed one
    // is tried again at the next update.
    void recreateSwapChain(std::uint32_t width, std::uint32_t height);

    const Core::SharedPointer<ApplicationView>& view() const { return view_; }
    const Core::SharedPointer<WindowSystem::Window>& window() const { return window_; }
    const Core::SharedPointer<Driver::SwapChain>& swapChain() const { return swapChain_; }

private:
    void detachEventHandler();

    Core::SharedPointer<ApplicationView> view_;
    Core::SharedPointer<WindowSystem::Window> window_;
    Core::SharedPointer<Driver::SwapChain> swapChain_;
    ViewExtent extent_;
    Core::SharedPointer<Driver::RenderPass> renderPass_;
    Core::SharedPointer<Driver::RenderingDevice> device_;
};

// The native window's event handler: passes every event on to the view of its view window.
class ViewWindowEventHandler : public WindowSystem::EventHandler {
    KORVEL_CLASS(ViewWindowEventHandler, WindowSystem::EventHandler)

public:
    explicit ViewWindowEventHandler(ViewWindow* viewWindow = nullptr) : viewWindow(viewWindow) { }

    void dispatch(const WindowSystem::Event& event) override;

    ViewWindow* viewWindow; // not owned; cleared when the window closes
};

} // namespace Brevon::Runtime
