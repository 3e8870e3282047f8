/*
 * Checks how the SDL window system starts, runs and stops, and how its windows and cursors behave.
 * SDL and its video part are shared by the whole process and counted by SdlLibraryContext, so the
 * tests that read those counts rely on earlier ones having released everything they took. Video
 * driver hints also last from one test to the next, so a test that depends on the driver sets or
 * resets the hint first. Most tests run on the dummy driver; those built on DisplayFixture use its
 * display.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowCreation.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystemDriver.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

TEST(SdlWindowCreationTest, FlagsAndPosition)
{
    struct Case {
        bool hidden, resizable, borderless, fullscreen;
        std::uint32_t flags;
    };
    // Every row has 0x2000 (high DPI) and either 4 (shown) or 8 (hidden). Resizable adds 0x20,
    // borderless 0x10 and fullscreen 1, so the last row is 0x2000 + 8 + 0x20 + 0x10 + 1 = 0x2039.
    const Case cases[] = {
        {false, false, false, false, 0x2004},
        {true, false, false, false, 0x2008},
        {true, true, false, false, 0x2028},
        {false, true, false, false, 0x2024},
        {false, false, true, false, 0x2014},
        {false, false, false, true, 0x2005},
        {true, true, true, true, 0x2039},
    };
    for (const Case& c : cases) {
        WindowCreateInfo info;
        info.hidden = c.hidden;
        info.resizable = c.resizable;
        info.borderless = c.borderless;
        info.fullscreen = c.fullscreen;
        EXPECT_EQ(sdlWindowFlags(info), c.flags) << std::hex << c.flags;
    }

    WindowCreateInfo info;
    // Without a position both coordinates are SDL's value for a centred window.
    EXPECT_EQ(sdlWindowPosition(info), (Math::Int2{0x2FFF0000, 0x2FFF0000}));
    // A given position passes through unchanged, negative coordinates included.
    info.position = Math::Optional<Math::Int2>::of({-5, 70});
    EXPECT_EQ(sdlWindowPosition(info), (Math::Int2{-5, 70}));
}

TEST(SdlWindowSystemTest, TheDriverIsRegisteredAndMakesTheDefaultWindowSystem)
{
    const auto& drivers = WindowSystemRegistry::instance().entries();
    // The test registers nothing itself: the driver is already in the registry, and it is the only
    // one.
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_EQ(drivers[0], &sdlWindowSystemDriver());
    // Override priority makes the hint win over an SDL_VIDEODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    auto system = WindowSystemRegistry::instance().createDefaultWindowSystem();
    EXPECT_TRUE(dynamicPointerCast<SdlWindowSystem>(system));
}

TEST(SdlWindowSystemTest, VideoStartsOnceAndStopsWithItsLastUser)
{
    // Another user (the game's audio) keeps SDL itself alive throughout.
    SdlLibraryContext::acquire();
    auto first = openWindowSystem("dummy");
    ASSERT_TRUE(first);
    auto second = openWindowSystem("dummy");
    ASSERT_TRUE(second);
    EXPECT_EQ(SdlLibraryContext::videoUsers(), 2);
    // One user is the acquire above, the other two are the window systems.
    EXPECT_EQ(SdlLibraryContext::sdlUsers(), 3);

    first.reset();
    // The second system still uses video, so the end of the first must not stop it.
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    second.reset();
    // Had the second system started video again, SDL would still count one user of it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0u);
    EXPECT_EQ(SdlLibraryContext::videoUsers(), 0);
    // Only the acquire at the top is left, and releasing it shuts SDL down completely.
    EXPECT_EQ(SdlLibraryContext::sdlUsers(), 1);

    SdlLibraryContext::release();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

// A window system made while standard error is captured: empty when its video did not start,
// and what it wrote.
struct VideoStart {
    VideoStart()
    {
        Core::Stream& previous = Core::replaceStandardErrorStream(captured);
        // The error is caught here so that the old stream is put back below and the test can look
        // at the message afterwards.
        try {
            system = Core::makeSharedObject<SdlWindowSystem>();
        } catch (const Core::Error& error) {
            message = error.message();
        }
        Core::replaceStandardErrorStream(previous);
    }
    std::string written() const { return {captured.bytes().begin(), captured.bytes().end()}; }

    Core::GrowableMemoryStream captured;
    Core::SharedPointer<SdlWindowSystem> system;
    std::string message;
};

TEST(SdlWindowSystemTest, AFailedVideoStartRaisesSaysWhyAndLeavesNoUser)
{
    // SDL tries only the named driver, so the start fails on every machine, with or without a
    // display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    const VideoStart start;
    EXPECT_FALSE(start.system) << "video started on a driver that does not exist";
    EXPECT_EQ(start.message, "Failed to initialize SDL2 video.");
    EXPECT_THAT(start.written(), testing::StartsWith("SDL's video did not start: no-such-driver not available.\r\n"));
    EXPECT_THAT(start.written(), testing::HasSubstr("The program opens a window and needs a display"));
    // A failed start gives back the users it had counted; otherwise SDL would stay up for the rest
    // of the process.
    EXPECT_EQ(SdlLibraryContext::videoUsers(), 0);
    EXPECT_EQ(SdlLibraryContext::sdlUsers(), 0);
}

// Sets an environment variable, or removes it for null, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable did not exist before, so it is removed again instead of
    // being set.
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlWindowSystemTest, WithoutADisplayNoWindowSystemStartsOnADriverThatShowsNothing)
{
    // Each guard needs a name: an unnamed one would be destroyed, and the variable restored, at
    // the end of its own line.
    const ScopedVariable noDisplay("DISPLAY", nullptr);
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable noDriver("SDL_VIDEODRIVER", nullptr);
    // Drops the driver that an earlier test may have forced, since the hint would otherwise decide
    // the choice.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const VideoStart start;
    // SDL can have a driver that shows windows without either display variable. There is nothing
    // to check on such a machine, so the test is skipped.
    if (start.system)
        GTEST_SKIP() << "SDL found a screen of its own: " << SDL_GetCurrentVideoDriver();
    EXPECT_EQ(start.message, "Failed to initialize SDL2 video.");
    EXPECT_THAT(start.written(), testing::StartsWith("SDL found no display to show windows on and took its \""));
    EXPECT_THAT(start.written(), testing::HasSubstr("(DISPLAY is not set)"));
    EXPECT_EQ(SdlLibraryContext::videoUsers(), 0);
    EXPECT_EQ(SdlLibraryContext::sdlUsers(), 0);

    // Asked for by name, the same driver starts: tests open windows nobody sees on it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    EXPECT_TRUE(VideoStart().system);
}

TEST(SdlWindowSystemTest, OpenWindowsKeepTheLoopGoingUntilTheLastIsDestroyed)
{
    auto system = openWindowSystem("dummy");
    ASSERT_TRUE(system);
    // Quitting is asked for whenever no window is open, so also before the first one.
    EXPECT_TRUE(system->isQuitRequested());

    auto first = openWindow(*system, {320, 200});
    // The shared pointer that openWindow returns is gone after this line, leaving the test with
    // only a weak one.
    Core::WeakPointer<SdlWindow> second(openWindow(*system));
    ASSERT_TRUE(first);
    // The window system holds an open window even when its creator does not.
    ASSERT_FALSE(second.lock().isEmpty());
    EXPECT_EQ(system->openWindowCount(), 2u);
    EXPECT_EQ(first->getSize(), (Math::Int2{320, 200}));
    EXPECT_FALSE(system->isQuitRequested());

    // The locked pointer keeps the window alive during the call. Destroying drops the window
    // system's reference, so the window is gone when the statement ends.
    second.lock()->destroy();
    EXPECT_TRUE(second.lock().isEmpty());
    EXPECT_FALSE(system->isQuitRequested());
    first->destroy();
    // A second destroy does nothing; the count stays at 0.
    first->destroy();
    EXPECT_EQ(system->openWindowCount(), 0u);
    EXPECT_TRUE(system->isQuitRequested());
    EXPECT_FALSE(first->isOpen());

    // With no window left the main loop ends before its first frame.
    system->setTargetFrameRate(60);
    EXPECT_EQ(system->runMainLoop(), 0);
    EXPECT_EQ(system->frameCounter(), 0u);
}

// Every reading is one 60 Hz frame after the previous one; sleeping takes no time.
class FrameByFrameClock final : public FrameClock {
public:
    // Microseconds: 1,000,000 / 60 is 16,666 when cut to a whole number. The first reading is
    // already 16,666, because the step is added before the value is returned.
    std::int64_t now() override { return time += 16666; }
    void sleepUntil(std::int64_t) override { }
    std::int64_t time = 0;
};

// Closes its window on the third tick, as a program ends.
class ClosesOnThirdTick : public EventLog {
    KORVEL_CLASS(ClosesOnThirdTick, EventLog)

public:
    void onTick(const TickEvent& tick) override
    {
        EventLog::onTick(tick);
        // Frame numbers start at 0, so 2 is the third tick.
        if (tick.frameNumber == 2)
            window->destroy();
    }
    // Keeps the window alive while it is destroyed from inside its own event.
    Core::SharedPointer<Window> window;
};

TEST(SdlWindowSystemTest, TheMainLoopEndsWhenTheLastWindowIsDestroyed)
{
    auto system = openWindowSystem("dummy");
    ASSERT_TRUE(system);
    FrameByFrameClock clock;
    system->setFrameClock(clock);
    system->setTargetFrameRate(60);
    auto handler = Core::makeSharedObject<ClosesOnThirdTick>();
    handler->window = openWindow(*system);
    handler->window->setEventHandler(handler);

    EXPECT_EQ(system->runMainLoop(), 0);

    EXPECT_THAT(handler->events, testing::ElementsAre("Tick 0", "Tick 1", "Tick 2"));
    // The frame in which the window was destroyed still counts.
    EXPECT_EQ(system->frameCounter(), 3u);
    EXPECT_TRUE(currentWindowSystem().isEmpty());
    // The handler holds the window and the window was given the handler; letting go here makes
    // sure the two cannot keep each other alive.
    handler->window.reset();
}

TEST(SdlWindowSystemTest, AWindowOutlivingItsWindowSystemIsClosed)
{
    auto system = openWindowSystem("dummy");
    ASSERT_TRUE(system);
    auto window = openWindow(*system);
    ASSERT_TRUE(window);
    // Drops the test's only reference to the system. The window object lives on through its own
    // pointer, but it is closed.
    system.reset();
    EXPECT_FALSE(window->isOpen());
    window->destroy();
    // A closed window answers with an empty size, and the destroy before it is harmless.
    EXPECT_EQ(window->getSize(), (Math::Int2{0, 0}));
}

using SdlDisplayTest = DisplayFixture;

TEST_F(SdlDisplayTest, AHiddenResizableWindowHasThoseFlags)
{
    WindowCreateInfo info;
    info.title = Basl::String::fromCString("flags");
    info.extent = {200, 100};
    info.hidden = true;
    info.resizable = true;
    auto window = staticPointerCast<SdlWindow>(system->createWindow(info));
    ASSERT_TRUE(window) << SDL_GetError();
    const Uint32 flags = SDL_GetWindowFlags(window->sdlWindow());
    // Only the three flags in question are compared, since SDL may set others by itself: 8 + 0x20
    // + 0x2000 = 0x2028.
    EXPECT_EQ(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI), 0x2028u);
    EXPECT_EQ(flags & SDL_WINDOW_SHOWN, 0u);
    EXPECT_EQ(window->getSize(), (Math::Int2{200, 100}));
}

TEST_F(SdlDisplayTest, SystemCursorsAreMadeOncePerStandardIndex)
{
    SDL_Cursor* arrow = system->cursorFor(1);
    ASSERT_NE(arrow, nullptr) << SDL_GetError();
    EXPECT_EQ(system->cursorFor(1), arrow);
    // Past the table: the arrow's own slot.
    EXPECT_EQ(system->cursorFor(20), arrow);
    SDL_Cursor* hand = system->cursorFor(12);
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand, arrow);
    EXPECT_EQ(system->cursorFor(12), hand);
    // Even the hidden kind has a cursor here; hiding is done separately, by the window that is
    // given it.
    EXPECT_NE(system->cursorFor(0), nullptr);
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
