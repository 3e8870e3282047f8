// One iteration of the fixed-step main loop. Times are microseconds of the monotonic clock.
#pragma once

#include "Korvel.Graphics.WindowSystem/Event.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

struct TickEvent final : Event {
    std::int64_t elapsed = 0;      // since the main loop started
    std::int64_t delta = 0;        // since the previous tick, a stall counted as one step
    std::int64_t total = 0;        // whole steps ticked so far, this tick's included
    std::int64_t step = 0;         // length of one fixed step
    std::int64_t remainder = 0;    // carried to the next tick, less than one step
    std::int32_t stepCount = 0;    // whole steps this tick covers
    std::uint32_t frameNumber = 0; // ticks before this one

    double elapsedSeconds() const;
    double deltaSeconds() const;
    double totalSeconds() const;
    double stepSeconds() const;

    KORVEL_EVENT_ACCEPT;
};

} // namespace Korvel::Graphics::WindowSystem
