/*
 * Checks the routines run at process exit, the recursive mutex and the monotonic clock. The
 * registry is first driven directly with routines that log their number in a shared list, then
 * through a real exit in a child process. The mutex is probed from a second thread, and the clock
 * tests allow for sleeps rounded to whole milliseconds.
 */
#include "Korvel.Core/AtExitRegistry.hpp"
#include "Korvel.Core/MonotonicClock.hpp"
#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Raise.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace Korvel::Core;

std::vector<int> ranRoutines;

// An exit routine takes no arguments, so its number is built in as a template argument and each
// instantiation is a function of its own.
template <int Index>
void recordRun()
{
    ranRoutines.push_back(Index);
}

template <int... Indices>
constexpr std::array<AtExitRoutine, sizeof...(Indices)> makeRoutines(std::integer_sequence<int, Indices...>)
{
    // Shifts the indices by one: the routine at position 0 logs 1 and the last of 511 logs 511.
    return {&recordRun<Indices + 1>...};
}

TEST(AtExitRegistry, RunsNewestFirstAcrossBlocks)
{
    constexpr auto routines = makeRoutines(std::make_integer_sequence<int, 511>());
    static AtExitRegistry registry; // large: keep it off the stack
    for (AtExitRoutine routine : routines)
        registry.add(routine);
    EXPECT_EQ(registry.blockCount(), 2u); // the 511th went into a new heap block

    ranRoutines.clear();
    registry.runAll();
    ASSERT_EQ(ranRoutines.size(), 511u);
    // Newest first means that entry 0 is 511 and entry 510 is 1.
    for (int i = 0; i < 511; ++i)
        ASSERT_EQ(ranRoutines[i], 511 - i);
    EXPECT_EQ(registry.blockCount(), 1u);

    // A block fills exactly at 510 and is replaced at once.
    ranRoutines.clear();
    for (int i = 0; i < 510; ++i)
        registry.add(routines[i]);
    EXPECT_EQ(registry.blockCount(), 2u);
    registry.runAll();
    // The newest block is still empty at this point, so runAll() has to pass over it to reach
    // routine 510.
    EXPECT_EQ(ranRoutines.front(), 510);
}

void writeFirst()
{
    // Writes straight to the descriptor, so no stream buffer has to be flushed during exit.
    [[maybe_unused]] auto written = ::write(2, "first;", 6);
}

void writeSecond()
{
    [[maybe_unused]] auto written = ::write(2, "second;", 7);
}

TEST(AtExitRegistryDeathTest, ProcessExitRunsRegisteredRoutinesNewestFirst)
{
    // The null registrations must leave no trace. The pattern is anchored at both ends, so any
    // other output on stderr fails the test too.
    EXPECT_EXIT(
        {
            registerAtExit(nullptr);
            registerAtExit(writeFirst);
            registerAtExit(nullptr);
            registerAtExit(writeSecond);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^second;first;$");
}

TEST(Mutex, IsRecursiveAndExcludesOtherThreads)
{
    static Mutex mutex;
    auto otherThreadCanLock = [] {
        bool locked = false;
        // The attempt needs another thread, because the owner of a recursive mutex can lock it
        // again. The thread that locks also unlocks, and join() makes reading the result safe.
        std::thread([&] {
            locked = mutex.tryLock();
            if (locked)
                mutex.unlock();
        }).join();
        return locked;
    };
    {
        MutexLock outer(mutex);
        MutexLock inner(mutex);
        // Both guards are held by this thread; the second would deadlock if the mutex were not
        // recursive.
        EXPECT_FALSE(otherThreadCanLock());
    }
    EXPECT_TRUE(otherThreadCanLock());

    // The guard also leaves the mutex when an error unwinds through it.
    try {
        MutexLock guard(mutex);
        raiseIndexOutOfBounds();
    } catch (...) {
    }
    EXPECT_TRUE(otherThreadCanLock());
}

TEST(MonotonicClock, SleepRoundsTheRemainingTimeToTheNearestMillisecond)
{
    struct Case {
        std::int64_t remaining;
        std::int64_t milliseconds;
    };
    // Halves round up: 1499 microseconds give 1 millisecond, 1500 give 2 and 16667 give 17. A
    // deadline already past gives 0, not a negative sleep.
    for (Case c :
        {Case{-5000, 0}, Case{0, 0}, Case{499, 0}, Case{500, 1}, Case{1499, 1}, Case{1500, 2}, Case{16667, 17}}) {
        EXPECT_EQ(sleepMillisecondsFor(c.remaining), c.milliseconds) << c.remaining << " us";
    }
}

TEST(MonotonicClock, SleepUntilReachesTheDeadline)
{
    std::int64_t start = monotonicMicroseconds();
    EXPECT_GT(start, 0);
    std::int64_t deadline = start + 20000;
    sleepUntilMicroseconds(deadline);
    // Rounding to the nearest millisecond may wake up to half a millisecond early.
    EXPECT_GE(monotonicMicroseconds(), deadline - 500);

    std::int64_t before = monotonicMicroseconds();
    sleepUntilMicroseconds(before - 1000000); // past: returns at once
    EXPECT_GE(monotonicMicroseconds(), before);

    EXPECT_DOUBLE_EQ(microsecondsToSeconds(1500000), 1.5);
    EXPECT_DOUBLE_EQ(microsecondsToSeconds(-250), -0.00025);
}

} // namespace
