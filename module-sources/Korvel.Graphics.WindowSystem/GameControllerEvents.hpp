// Game-controller events; they go to every listener and every window. which names the
// controller slot (the device index it was added with).
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

struct GameControllerEvent : Event {
    explicit GameControllerEvent(
        std::int32_t which, std::uint8_t axis = 0, std::uint8_t button = 0, std::int16_t value = 0)
        : which(which), axis(axis), button(button), value(value)
    {
    }

    std::int32_t which;
    std::uint8_t axis;
    std::uint8_t button;
    std::int16_t value;
};

#define KORVEL_GAME_CONTROLLER_EVENT(Name)              \
    struct Name final : GameControllerEvent {           \
        using GameControllerEvent::GameControllerEvent; \
        KORVEL_EVENT_ACCEPT;                            \
    }

KORVEL_GAME_CONTROLLER_EVENT(GameControllerDeviceAddedEvent);
KORVEL_GAME_CONTROLLER_EVENT(GameControllerDeviceRemovedEvent);
KORVEL_GAME_CONTROLLER_EVENT(GameControllerDeviceRemappedEvent);
KORVEL_GAME_CONTROLLER_EVENT(GameControllerAxisMotionEvent);
KORVEL_GAME_CONTROLLER_EVENT(GameControllerButtonDownEvent);
KORVEL_GAME_CONTROLLER_EVENT(GameControllerButtonUpEvent);

#undef KORVEL_GAME_CONTROLLER_EVENT

} // namespace Korvel::Graphics::WindowSystem
