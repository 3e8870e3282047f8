// The event handler that a program held by its main function, not shared, gives its window: each
// event goes to the program's operation of the handler's name (onTick, onKeyDown, ...) where the
// program has a public one, and is dropped where it has none. The window keeps the handler and
// may outlive the program, so the program lets go of it with forget on its way out.
#pragma once

#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"
#include "Korvel.Graphics.WindowSystem/Window.hpp"

namespace Korvel::Graphics::WindowSystem {

template <class Target>
class EventForwarder final : public EventHandler {
    KORVEL_CLASS(EventForwarder, EventHandler)

public:
    explicit EventForwarder(Target& target) : target_(&target) { }

    // Later events do nothing, and the window (when given) loses this handler if it still has it.
    void forget(Window* window)
    {
        target_ = nullptr;
        if (window != nullptr && window->eventHandler().get() == this)
            window->setEventHandler({});
    }

#define KORVEL_FORWARD_EVENT(Type, operation)                    \
    void operation(const Type& event) override                   \
    {                                                            \
        if constexpr (requires { target_->operation(event); }) { \
            if (target_ != nullptr)                              \
                target_->operation(event);                       \
        }                                                        \
    }
    KORVEL_EVENT_KINDS(KORVEL_FORWARD_EVENT)
#undef KORVEL_FORWARD_EVENT

private:
    Target* target_;
};

} // namespace Korvel::Graphics::WindowSystem
