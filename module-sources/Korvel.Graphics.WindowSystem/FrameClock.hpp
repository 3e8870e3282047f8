// The time source of the main loop, replaceable so that its timing can be driven by hand.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::WindowSystem {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Microseconds of a monotonic clock.
    virtual std::int64_t now() = 0;
    virtual void sleepUntil(std::int64_t deadline) = 0;
};

// The process's monotonic clock; its sleep skips deadlines less than half a millisecond ahead.
FrameClock& monotonicFrameClock();

} // namespace Korvel::Graphics::WindowSystem
