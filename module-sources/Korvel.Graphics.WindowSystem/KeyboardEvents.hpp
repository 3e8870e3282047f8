// Key presses and text input. Key codes and modifier bits are the platform layer's (SDL2's).
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

struct KeyEvent : Event {
    KeyEvent(std::int32_t keyCode, std::uint32_t modifiers, bool isRepeat)
        : keyCode(keyCode), modifiers(modifiers), isRepeat(isRepeat)
    {
    }

    std::int32_t keyCode;
    std::uint32_t modifiers;
    bool isRepeat;
};

struct KeyDownEvent final : KeyEvent {
    using KeyEvent::KeyEvent;
    KORVEL_EVENT_ACCEPT;
};

struct KeyUpEvent final : KeyEvent {
    using KeyEvent::KeyEvent;
    KORVEL_EVENT_ACCEPT;
};

struct TextInputEvent final : Event {
    explicit TextInputEvent(Basl::String text) : text(std::move(text)) { }

    Basl::String text; // UTF-8
    KORVEL_EVENT_ACCEPT;
};

} // namespace Korvel::Graphics::WindowSystem
