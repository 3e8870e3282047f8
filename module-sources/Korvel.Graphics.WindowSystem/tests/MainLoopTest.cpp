#include "FakeWindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

#include <string>

namespace Korvel::Graphics::WindowSystem {
namespace {

class TickRecorder : public EventHandler {
    KORVEL_CLASS(TickRecorder, EventHandler)

public:
    void onTick(const TickEvent& tick) override
    {
        ticks.push_back(tick);
        currentDuringTick = currentWindowSystem().get();
        order.push_back(name);
    }
    std::vector<TickEvent> ticks;
    WindowSystem* currentDuringTick = nullptr;
    std::vector<std::string>& order;
    std::string name;

    TickRecorder(std::vector<std::string>& order, std::string name) : order(order), name(std::move(name)) { }
};

struct ExpectedTick {
    std::int64_t frameTime; // clock reading at the start of the frame step
    std::int64_t delta;
    std::int32_t stepCount;
    std::int64_t remainder;
    std::int64_t total;
};

TEST(MainLoopTest, SixtyFramesPerSecondStepTable)
{
    const std::int64_t start = 1000000;
    const std::vector<ExpectedTick> expected = {
        {start + 33332, 33332, 2, 0, 33332},        // two whole steps
        {start + 43332, 10000, 0, 10000, 33332},    // less than a step is carried
        {start + 53332, 10000, 1, 3334, 49998},     // the carried time completes a step
        {start + 219992, 16666, 1, 3334, 66664},    // a stall of ten steps counts as one
        {start + 386651, 166659, 10, 3333, 233324}, // just under ten steps is kept
    };
    std::vector<std::int64_t> times = {start, start};
    for (const ExpectedTick& e : expected)
        times.push_back(e.frameTime);
    ScriptedClock clock(times);
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    std::vector<std::string> order;
    auto recorder = Core::makeSharedObject<TickRecorder>(order, "listener");
    system->addListener(recorder);
    system->setFrameClock(clock);
    system->setTargetFrameRate(60);
    system->frameLimit = static_cast<std::uint32_t>(expected.size());

    EXPECT_EQ(system->runMainLoop(), 0);

    ASSERT_EQ(recorder->ticks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TickEvent& tick = recorder->ticks[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(tick.step, 16666);
        EXPECT_EQ(tick.delta, expected[i].delta);
        EXPECT_EQ(tick.stepCount, expected[i].stepCount);
        EXPECT_EQ(tick.remainder, expected[i].remainder);
        EXPECT_EQ(tick.total, expected[i].total);
        EXPECT_EQ(tick.elapsed, expected[i].frameTime - start);
        EXPECT_EQ(tick.frameNumber, i);
    }
    // Each sleep ends one frame after the start of its frame step, however long the step took.
    ASSERT_EQ(clock.deadlines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(clock.deadlines[i], expected[i].frameTime + 16666);
    EXPECT_EQ(system->polls, static_cast<int>(expected.size()));
    EXPECT_EQ(system->frameCounter(), expected.size());
}

TEST(MainLoopTest, TheLoopIsCurrentWhileItRunsAndListenersTickInOrder)
{
    ScriptedClock clock({0, 0, 20000, 40000});
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    std::vector<std::string> order;
    auto first = Core::makeSharedObject<TickRecorder>(order, "first");
    auto second = Core::makeSharedObject<TickRecorder>(order, "second");
    system->addListener(first);
    system->addListener(second);
    system->setFrameClock(clock);
    system->setTargetFrameRate(50);
    system->frameLimit = 2;

    system->runMainLoop();

    EXPECT_EQ(first->currentDuringTick, system.get());
    EXPECT_TRUE(currentWindowSystem().isEmpty());
    EXPECT_THAT(order, testing::ElementsAre("first", "second", "first", "second"));
    EXPECT_EQ(first->ticks[0].step, 20000);
}

TEST(MainLoopTest, AQuitBeforeTheFirstFrameOnlyReadsTheStartTimes)
{
    ScriptedClock clock({5, 6, 7});
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    system->setFrameClock(clock);
    system->setTargetFrameRate(60);

    EXPECT_EQ(system->runMainLoop(), 0);

    EXPECT_EQ(clock.reads, 2u);
    EXPECT_EQ(system->polls, 0);
    EXPECT_TRUE(clock.deadlines.empty());
}

TEST(MainLoopTest, ARateBelowOneIsRefusedAndTheCurrentSystemCleared)
{
    for (std::int64_t rate : {0, -5}) {
        ScriptedClock clock({0, 0, 100});
        auto system = Core::makeSharedObject<FakeWindowSystem>();
        system->setFrameClock(clock);
        system->setTargetFrameRate(rate);
        system->frameLimit = 1;
        try {
            system->runMainLoop();
            ADD_FAILURE() << "rate " << rate << " ran";
        } catch (const Core::Error& error) {
            EXPECT_STREQ(error.message(), "The target frame rate must be at least 1 frame per second.");
        }
        EXPECT_TRUE(currentWindowSystem().isEmpty());
        EXPECT_EQ(system->frameCounter(), 0u);
    }
}

TEST(MainLoopTest, BelowOneFramePerSecondTheWaitIsForAnEvent)
{
    ScriptedClock clock({0});
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    system->setFrameClock(clock);
    system->waitForNextFrame();
    EXPECT_EQ(system->waits, 1);
    EXPECT_TRUE(clock.deadlines.empty());
}

TEST(MainLoopTest, RemoveListenerTakesTheFirstRegistrationAndKeepsTheOrder)
{
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    std::vector<std::string> order;
    auto a = Core::makeSharedObject<TickRecorder>(order, "a");
    auto b = Core::makeSharedObject<TickRecorder>(order, "b");
    auto c = Core::makeSharedObject<TickRecorder>(order, "c");
    for (const auto& listener : {a, b, a, c})
        system->addListener(listener);

    system->removeListener(a);

    std::vector<EventHandler*> left;
    for (const auto& listener : system->listeners())
        left.push_back(listener.get());
    EXPECT_THAT(left, testing::ElementsAre(b.get(), a.get(), c.get()));

    system->removeListener(a);
    try {
        system->removeListener(a);
        ADD_FAILURE() << "an absent listener was removed";
    } catch (const Core::Error& error) {
        EXPECT_STREQ(error.message(), "Failed to find element in Vector");
    }
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem
