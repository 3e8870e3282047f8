// The engine's frame road with a device whose queue and fences log what reaches them.
#include "Brevon.Runtime.Core/testing/EngineTestDevice.hpp"
#include "Brevon.Runtime.Core/testing/FakeWindowSystem.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/EngineTickHandler.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brevon::Runtime::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs every frame-road call; recording appends a list named after the application.
class ScriptedApplication : public Application {
    KORVEL_CLASS(ScriptedApplication, Application)

public:
    // The engine and the log are raw pointers, so both must outlive the calls made on this object.
    // The tests pass the device's own log, which puts application calls and queue calls into one
    // list whose order can be compared.
    ScriptedApplication(std::string name, Engine* engine, CallLog* log)
        : name(std::move(name)), engine(engine), log(log)
    {
    }
    bool isActive() override { return active; }
    void onTick(const WindowSystem::TickEvent&) override { log->push_back(name + " tick"); }
    void prepareViews() override { log->push_back(name + " prepare"); }
    void recordViewCommandLists() override
    {
        log->push_back(name + " record");
        // The list carries the application's name, so a later "submit a" entry shows whose list
        // reached the queue and in what order.
        engine->addPendingCommandList(Core::makeSharedObject<NamedCommandList>(name));
    }
    void presentViews() override { log->push_back(name + " present"); }

    std::string name;
    Engine* engine;
    CallLog* log;
    bool active = true;
};

class EngineFrameRoadTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The window system is left empty, since these tests call the engine's tick themselves and
        // need no main loop.
        ASSERT_TRUE(engine->setupWith({}, device));
        // Drops what setup logged, so that a test sees only the calls of its own ticks.
        device->takeLog();
    }
    // The engine and its resource cache hold each other.
    void TearDown() override { engine->releaseResourceCache(); }

    // The caller has to keep the returned pointer. The engine's registry holds weak entries, so an
    // application nobody else owns is gone right after registration.
    Core::SharedPointer<ScriptedApplication> registered(const std::string& name)
    {
        auto application = Core::makeSharedObject<ScriptedApplication>(name, engine.get(), &device->log);
        engine->registerApplication(application);
        return application;
    }

    std::vector<std::string> tick()
    {
        // Runs one engine tick directly and takes the log with it, so two calls in a row return
        // separate frames.
        engine->onTick(WindowSystem::TickEvent());
        return device->takeLog();
    }

    Core::SharedPointer<EngineTestDevice> device = Core::makeSharedObject<EngineTestDevice>();
    Core::SharedPointer<Engine> engine = Engine::create();
};

TEST_F(EngineFrameRoadTest, TheFourthFrameWaitsOnTheFenceOfTheFirst)
{
    auto a = registered("a");
    auto b = registered("b");
    // The first three frames each meet a slot that has no fence yet, so a fence is created after
    // presenting and nothing is waited for. The index moves on at the end of the frame: 1, 2, then
    // 3 % 3 = 0.
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string fence = "fence " + std::to_string(frame);
        EXPECT_THAT(tick(), ElementsAre("a tick", "b tick", "a prepare", "b prepare", "a record", "b record",
                                "submit a", "submit b", "a present", "b present", "create " + fence, "signal " + fence))
            << frame;
        EXPECT_EQ(engine->getFrameIndex(), std::uint32_t(frame % 3));
    }
    // The index is back at 0, whose fence was signalled by the first frame. The wait comes after
    // the ticks but before any view is prepared, so per-frame resources of that slot are not
    // rewritten while the queue may still read them. The fence is then signalled again, not
    // created anew.
    EXPECT_THAT(tick(), ElementsAre("a tick", "b tick", "wait fence 1", "a prepare", "b prepare", "a record",
                            "b record", "submit a", "submit b", "a present", "b present", "signal fence 1"));
    EXPECT_EQ(engine->getFrameIndex(), 1u);
    EXPECT_EQ(engine->pendingCommandListCount(), 0u);
}

TEST_F(EngineFrameRoadTest, InactiveApplicationsAreTickedButRenderNothing)
{
    auto a = registered("a");
    a->active = false;
    EXPECT_THAT(tick(), ElementsAre("a tick"));
    // The second idle tick shows that the index stays put: a tick in which nothing renders uses up
    // no frame slot and makes no fence.
    EXPECT_THAT(tick(), ElementsAre("a tick"));
    EXPECT_EQ(engine->getFrameIndex(), 0u);

    // One active application is enough for a frame. The inactive one is still ticked, but is left
    // out of preparing, recording and presenting.
    auto b = registered("b");
    EXPECT_THAT(tick(), ElementsAre("a tick", "b tick", "b prepare", "b record", "submit b", "b present",
                            "create fence 1", "signal fence 1"));
}

TEST_F(EngineFrameRoadTest, ApplicationsThatDiedAreSkippedAndStayRegistered)
{
    // The returned pointer is dropped here, so the application dies at once and only its weak
    // entry remains. The tick has to pass over that entry, and does not remove it: the count below
    // is still 2.
    registered("gone");
    auto b = registered("b");
    b->active = false;
    EXPECT_THAT(tick(), ElementsAre("b tick"));
    EXPECT_EQ(engine->registeredApplications().size(), 2u);
}

TEST_F(EngineFrameRoadTest, ListsAppendedBetweenTicksAreDroppedUnsubmitted)
{
    auto a = registered("a");
    engine->addPendingCommandList(Core::makeSharedObject<NamedCommandList>("stray"));
    EXPECT_THAT(tick(), testing::Contains("submit a"));
    // This time no application renders, so the pending list must be emptied even on a tick that
    // submits nothing. Otherwise the leftover would turn up in a later frame.
    engine->addPendingCommandList(Core::makeSharedObject<NamedCommandList>("stray"));
    a->active = false;
    tick();
    EXPECT_EQ(engine->pendingCommandListCount(), 0u);
}

TEST_F(EngineFrameRoadTest, ASlotWithoutFenceIsNotSignalledAndTriesAgainNextTime)
{
    auto a = registered("a");
    // With creation refused the frame still runs to the end; only the signal is left out, because
    // there is no fence to signal.
    device->refuseFences = true;
    EXPECT_THAT(tick(), ElementsAre("a tick", "a prepare", "a record", "submit a", "a present"));
    device->refuseFences = false;
    // These two frames fill slots 1 and 2 with fences 1 and 2. The refused attempt took no number,
    // which is why slot 0 gets fence 3 on its next turn.
    tick();
    tick();
    // Slot 0 again: nothing to wait for; its fence is made now.
    EXPECT_THAT(tick(),
        ElementsAre("a tick", "a prepare", "a record", "submit a", "a present", "create fence 3", "signal fence 3"));
}

TEST_F(EngineFrameRoadTest, RegistrationKeepsDuplicatesAndRemovesTheFirstEntryOfTheSameObject)
{
    auto a = registered("a");
    auto b = registered("b");
    // The registry is now a, b, a. Removing a takes out the first match only, which leaves b, a in
    // that order.
    engine->registerApplication(a);
    engine->unregisterApplication(a);
    auto entries = engine->registeredApplications();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].lock(), b);
    EXPECT_EQ(entries[1].lock(), a);

    auto stranger = Core::makeSharedObject<ScriptedApplication>("c", engine.get(), &device->log);
    try {
        // Unregistering an object that was not registered is an error and not a silent no-op, and
        // the registry must come out of it unchanged.
        engine->unregisterApplication(stranger);
        FAIL() << "no error";
    } catch (const Core::Error& error) {
        EXPECT_EQ(error.messageView(), "Failed to find element in Vector");
    }
    EXPECT_EQ(engine->registeredApplications().size(), 2u);
}

TEST_F(EngineFrameRoadTest, TheMainLoopTicksTheEngineThroughAWeakTickHandler)
{
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    auto driven = Engine::create();
    ASSERT_TRUE(driven->setupWith(system, device));
    EXPECT_EQ(system->targetFrameRate(), 60);
    // This application records against its own engine but shares the fixture's log. It is
    // inactive, so the loop's single tick leaves just one entry.
    auto a = Core::makeSharedObject<ScriptedApplication>("a", driven.get(), &device->log);
    a->active = false;
    driven->registerApplication(a);
    device->takeLog();

    EXPECT_EQ(driven->runMainLoop(), 7u);
    EXPECT_EQ(system->listenersDuringLoop, 1u);
    // The engine's tick listener is there only while the loop runs; it must be gone again when
    // runMainLoop returns.
    EXPECT_TRUE(system->listeners().isEmpty());
    EXPECT_THAT(device->takeLog(), ElementsAre("a tick"));

    // The handler outlives nothing: once the engine is gone its ticks do nothing.
    Core::SharedPointer<EngineTickHandler> handler = driven->tickHandler();
    // The cache has to be released before the reset. Engine and cache hold each other, so dropping
    // the last outside pointer alone would leave the engine alive and the handler's weak reference
    // valid.
    driven->releaseResourceCache();
    driven.reset();
    handler->onTick(WindowSystem::TickEvent());
    EXPECT_THAT(device->takeLog(), IsEmpty());
}

TEST_F(EngineFrameRoadTest, WithoutAWindowSystemThereIsNoMainLoopToRun)
{
    // Without a window system the call returns 1 straight away and does not create a tick handler.
    EXPECT_EQ(engine->runMainLoop(), 1u);
    EXPECT_FALSE(engine->tickHandler());
}

TEST(EngineSetupTest, WithoutADeviceSetupFailsAndKeepsTheWindowSystem)
{
    auto system = Core::makeSharedObject<FakeWindowSystem>();
    auto engine = Engine::create();
    // The device pointer is empty. Setup stores the window system before it gives up, and neither
    // the cache nor the matrix is set. With no cache there is also no cycle to break at the end of
    // the test.
    EXPECT_FALSE(engine->setupWith(system, {}));
    EXPECT_EQ(engine->getWindowSystem(), system);
    EXPECT_FALSE(engine->getResourceCache());
    EXPECT_EQ(engine->getNdcToTextureMatrix(), Math::Float4x4());
}

TEST(EngineSetupTest, TheNdcToTextureMatrixFollowsTheDevicesOrigins)
{
    struct Case {
        bool topLeftNdcOrigin;
        bool bottomLeftTextureCoordinates;
        Math::Float4 topLeftCornerMapsTo; // NDC (-1, 1)
    };
    // The y axis is flipped when the two flags are equal and kept when they differ. For y = 1 the
    // kept form gives 0.5 * 1 + 0.5 = 1, the flipped one -0.5 * 1 + 0.5 = 0.
    const Case cases[] = {
        {true, false, {0.0f, 1.0f, 0.0f, 1.0f}},
        {false, true, {0.0f, 1.0f, 0.0f, 1.0f}},
        {false, false, {0.0f, 0.0f, 0.0f, 1.0f}},
        {true, true, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        auto device = Core::makeSharedObject<EngineTestDevice>();
        device->topLeftNdcOrigin = c.topLeftNdcOrigin;
        device->bottomLeftTextureCoordinates = c.bottomLeftTextureCoordinates;
        auto engine = Engine::create();
        ASSERT_TRUE(engine->setupWith({}, device));
        const Math::Float4x4 m = engine->getNdcToTextureMatrix();
        EXPECT_EQ(m * Math::Float4({-1.0f, 1.0f, 0.0f, 1.0f}), c.topLeftCornerMapsTo);
        // A point that no flip can move: y = 0 lands on 0.5 either way, x = 1 stays 1, and the
        // depth 0.25 passes through unscaled.
        EXPECT_EQ(m * Math::Float4({1.0f, 0.0f, 0.25f, 1.0f}), (Math::Float4{1.0f, 0.5f, 0.25f, 1.0f}));
        // The engine is local to the loop, so the cycle with its cache is broken in each round and
        // not in a TearDown.
        engine->releaseResourceCache();
    }
}

} // namespace
} // namespace Brevon::Runtime::Testing
