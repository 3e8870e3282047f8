// The monotonic microsecond clock of the frame loop, and sleeping until one of its times.
#pragma once

#include <cstdint>

namespace Korvel::Core {

// Microseconds of CLOCK_MONOTONIC (time in suspend not counted); 0 when the clock fails.
std::int64_t monotonicMicroseconds();

double microsecondsToSeconds(std::int64_t microseconds);

// The whole milliseconds to sleep with remaining microseconds to go: the time rounded to the
// nearest millisecond, halves up; 0 with less than half a millisecond to go or a past deadline.
std::int64_t sleepMillisecondsFor(std::int64_t remainingMicroseconds);

void sleepUntilMicroseconds(std::int64_t deadline);

} // namespace Korvel::Core
