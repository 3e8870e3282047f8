// A native window: it hands its events to the event handler its owner sets, and gives the
// program its rendering device, swap chains and 2D drawing target.
#pragma once

#include "Korvel.Graphics.WindowSystem/CanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include "Korvel.Graphics.Core.Raster/Cursors/StandardCursor.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

namespace Korvel::Graphics::WindowSystem {

class Window : public Core::Shareable {
    KORVEL_CLASS(Window, Core::Shareable)

public:
    // Closes the native window; the window system forgets it.
    virtual void destroy() = 0;
    // Hands the event to the event handler, when there is one.
    virtual void dispatchEvent(const Event& event);
    virtual Math::Int2 getSize() = 0;
    // The device the window draws with, opened from the default graphics driver on first use;
    // empty when it cannot be opened.
    virtual Core::SharedPointer<Driver::RenderingDevice> getDevice() = 0;
    virtual void setDevice(Core::SharedPointer<Driver::RenderingDevice> device) = 0;
    // An extent of 0 x 0 asks for the window's size. Empty on failure.
    virtual Core::SharedPointer<Driver::SwapChain> createSwapChain(
        const Driver::SwapChainCreateInfo& info, const Core::SharedPointer<Driver::CommandQueue>& queue) = 0;
    virtual Core::SharedPointer<CanvasRenderer> createCanvasRenderer() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual void setCursor(Core::SharedPointer<Raster::StandardCursor> cursor) = 0;

    const Core::SharedPointer<EventHandler>& eventHandler() const { return eventHandler_; }
    void setEventHandler(Core::SharedPointer<EventHandler> handler) { eventHandler_ = std::move(handler); }

private:
    Core::SharedPointer<EventHandler> eventHandler_;
};

} // namespace Korvel::Graphics::WindowSystem
