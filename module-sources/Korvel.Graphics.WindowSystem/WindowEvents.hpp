// Changes of a window: visibility, geometry, focus and the close request.
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"

namespace Korvel::Graphics::WindowSystem {

#define KORVEL_FIELDLESS_EVENT(Name) \
    struct Name final : Event {      \
        KORVEL_EVENT_ACCEPT;         \
    }

KORVEL_FIELDLESS_EVENT(WindowExposedEvent);
KORVEL_FIELDLESS_EVENT(WindowCloseEvent);
KORVEL_FIELDLESS_EVENT(WindowShownEvent);
KORVEL_FIELDLESS_EVENT(WindowHiddenEvent);
KORVEL_FIELDLESS_EVENT(WindowMinimizedEvent);
KORVEL_FIELDLESS_EVENT(WindowMaximizedEvent);
KORVEL_FIELDLESS_EVENT(WindowRestoredEvent);
KORVEL_FIELDLESS_EVENT(WindowFocusGainedEvent);
KORVEL_FIELDLESS_EVENT(WindowFocusLostEvent);

#undef KORVEL_FIELDLESS_EVENT

struct WindowMovedEvent final : Event {
    explicit WindowMovedEvent(Math::Float2 position) : position(position) { }
    Math::Float2 position;
    KORVEL_EVENT_ACCEPT;
};

struct WindowSizeEvent : Event {
    explicit WindowSizeEvent(Math::Float2 size) : size(size) { }
    Math::Float2 size;
};

struct WindowResizedEvent final : WindowSizeEvent {
    using WindowSizeEvent::WindowSizeEvent;
    KORVEL_EVENT_ACCEPT;
};

struct WindowSizeChangedEvent final : WindowSizeEvent {
    using WindowSizeEvent::WindowSizeEvent;
    KORVEL_EVENT_ACCEPT;
};

} // namespace Korvel::Graphics::WindowSystem
