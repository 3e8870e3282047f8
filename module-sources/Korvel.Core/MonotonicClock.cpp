/*
 * Reads the monotonic clock in microseconds and turns a deadline on that clock into a sleep of
 * whole milliseconds.
 */
#include "Korvel.Core/MonotonicClock.hpp"

#include <cerrno>
#include <ctime>

namespace Korvel::Core {

std::int64_t monotonicMicroseconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return 0;
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

double microsecondsToSeconds(std::int64_t microseconds)
{
    return static_cast<double>(microseconds) / 1000000.0;
}

std::int64_t sleepMillisecondsFor(std::int64_t remainingMicroseconds)
{
    // 499 left gives 0, 500 gives 1, 1499 still gives 1 and 1500 gives 2, so a sleep may end just
    // under half a millisecond before the deadline.
    if (remainingMicroseconds <= 0 || remainingMicroseconds + 500 < 1000)
        return 0;
    return (remainingMicroseconds + 500) / 1000;
}

void sleepUntilMicroseconds(std::int64_t deadline)
{
    std::int64_t milliseconds = sleepMillisecondsFor(deadline - monotonicMicroseconds());
    if (milliseconds == 0)
        return;
    timespec duration{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    // nanosleep writes the unslept time back into duration, so a sleep cut short by a signal
    // continues with the remainder only.
    while (nanosleep(&duration, &duration) != 0 && errno == EINTR) { }
}

} // namespace Korvel::Core
