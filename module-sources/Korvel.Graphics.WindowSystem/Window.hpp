#pragma once
// A native window: it hands its events to the event handler its owner sets, and gives the
// program its rendering device, swap chains and 2D drawing target.
#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

namespace Korvel::Graphics::WindowSystem {

class Window : public Core::Shareable {
    KORVEL_CLASS(Window, Core::Shareable)

    // Closes the native window; the window system forgets it.
    virtual void destroy() = 0;
    // Hands the event to the event handler, when there is one.
    virtual void dispatchEvent(const Event& event);
    virtual Math::Int2 getSize() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;

    const Core::SharedPointer<EventHandler>& eventHandler() const { return eventHandler_; }
    void setEventHandler(Core::SharedPointer<EventHandler> handler) { eventHandler_ = std::move(handler); }

private:
    Core::SharedPointer<EventHandler> eventHandler_;
};

} // namespace Korvel::Graphics::WindowSystem
