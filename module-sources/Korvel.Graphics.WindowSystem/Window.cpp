#include "Korvel.Graphics.WindowSystem/Window.hpp"

namespace Korvel::Graphics::WindowSystem {

void Window::dispatchEvent(const Event& event)
{
    // The handler may replace itself while it runs; keep the one called alive.
    Core::SharedPointer<EventHandler> handler = eventHandler_;
    if (handler)
        handler->dispatch(event);
}

} // namespace Korvel::Graphics::WindowSystem
