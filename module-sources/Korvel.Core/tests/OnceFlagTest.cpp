/*
 * Checks that an initialisation guarded by a flag runs once, whatever the number of callers and
 * whether or not it succeeds. The first caller moves the flag from 0 to 1 and does the work,
 * others wait, and the flag ends at 2. A failure is recorded in the flag and raised again for
 * later callers.
 */
#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/Raise.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

namespace {

using namespace Korvel::Core;

TEST(OnceFlag, SecondCallerWaitsUntilTheFirstIsDone)
{
    OnceFlag flag;
    ASSERT_TRUE(flag.tryBegin());
    EXPECT_EQ(flag.state(), 1u);

    // -1 stands for no answer yet.
    std::atomic<int> secondAnswer{-1};
    std::thread second([&] { secondAnswer = flag.tryBegin() ? 1 : 0; });
    // Gives the second thread time to return too early. If it starts late, the check still passes.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(secondAnswer, -1) << "returned while the initialisation was still running";
    flag.markDone();
    second.join();
    EXPECT_EQ(secondAnswer, 0);
    EXPECT_FALSE(flag.tryBegin());
    EXPECT_EQ(flag.state(), 2u);
}

TEST(OnceFlag, ExactlyOneOfManyThreadsRunsTheInitialisation)
{
    OnceFlag flag;
    std::atomic<int> winners{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // Spinning holds the threads back until all have been created, so that they reach the
            // flag close together.
            while (!go) { }
            onceInitialize(flag, [&] { ++winners; });
        });
    }
    go = true;
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(winners, 1);
}

TEST(OnceFlag, FailedInitialisationRaisesTheSameErrorForEveryLaterCaller)
{
    // A fresh flag for every run. The recorded failure lives as long as its flag, so the flags
    // stay reachable until the process ends, as a static flag would.
    static auto* flags = new std::deque<OnceFlag>();
    // Adding to the end of a deque does not move its elements, so references to earlier flags stay
    // valid.
    OnceFlag& flag = flags->emplace_back();
    int runs = 0;
    auto initialise = [&] {
        ++runs;
        raiseError("singleton failed");
    };
    const Exception* first = nullptr;
    try {
        onceInitialize(flag, initialise);
    } catch (const Error& error) {
        first = &error;
        EXPECT_EQ(error.messageView(), "singleton failed");
    }
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(flag.state(), 2u); // not retried
    for (int call = 0; call < 2; ++call) {
        try {
            onceInitialize(flag, initialise);
            ADD_FAILURE() << "a later caller went on without the singleton";
        } catch (const Error& error) {
            EXPECT_EQ(error.messageView(), "singleton failed");
            EXPECT_EQ(&error, first); // the very same error object
        }
    }
    EXPECT_EQ(runs, 1);
    EXPECT_NE(flag.failure(), nullptr);
}

} // namespace
