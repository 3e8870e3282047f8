// Pointer events. Positions are window pixels; modifiers are those of the last key event;
// button numbers are 1 left, 2 middle, 3 right, 4 and 5 extra.
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"

#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

struct MouseEnterEvent final : Event {
    KORVEL_EVENT_ACCEPT;
};

struct MouseLeaveEvent final : Event {
    KORVEL_EVENT_ACCEPT;
};

struct MouseMoveEvent final : Event {
    MouseMoveEvent(std::uint32_t mouseId, Math::Int2 position, std::uint32_t modifiers, std::uint32_t buttonState,
        Math::Int2 delta)
        : mouseId(mouseId), position(position), modifiers(modifiers), buttonState(buttonState), delta(delta)
    {
    }

    std::uint32_t mouseId;
    Math::Int2 position;
    std::uint32_t modifiers;
    std::uint32_t buttonState; // bit 0 left, bit 1 middle, bit 2 right
    Math::Int2 delta;

    bool isLeftButtonPressed() const { return (buttonState & 1) != 0; }
    bool isRightButtonPressed() const { return (buttonState & 4) != 0; }

    KORVEL_EVENT_ACCEPT;
};

struct MouseButtonEvent : Event {
    MouseButtonEvent(
        std::uint32_t mouseId, Math::Int2 position, std::uint32_t modifiers, std::uint8_t button, bool flag = false)
        : mouseId(mouseId), position(position), modifiers(modifiers), button(button), flag(flag)
    {
    }

    std::uint32_t mouseId;
    Math::Int2 position;
    std::uint32_t modifiers;
    std::uint8_t button;
    bool flag; // always false from the SDL2 window system
};

struct MouseButtonDownEvent final : MouseButtonEvent {
    using MouseButtonEvent::MouseButtonEvent;
    KORVEL_EVENT_ACCEPT;
};

struct MouseButtonUpEvent final : MouseButtonEvent {
    using MouseButtonEvent::MouseButtonEvent;
    KORVEL_EVENT_ACCEPT;
};

struct MouseWheelEvent final : Event {
    MouseWheelEvent(
        std::uint32_t mouseId, Math::Int2 position, std::uint32_t modifiers, Math::Int2 scrollDelta, bool isFlipped)
        : mouseId(mouseId), position(position), modifiers(modifiers), scrollDelta(scrollDelta), isFlipped(isFlipped)
    {
    }

    std::uint32_t mouseId;
    Math::Int2 position; // the last known pointer position
    std::uint32_t modifiers;
    Math::Int2 scrollDelta;
    bool isFlipped;

    KORVEL_EVENT_ACCEPT;
};

} // namespace Korvel::Graphics::WindowSystem
