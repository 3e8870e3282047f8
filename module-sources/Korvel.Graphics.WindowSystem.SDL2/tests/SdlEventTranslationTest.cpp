/*
 * Hand-built SDL events go into SDL's own queue, the window system translates them in pollEvents,
 * waitEvent or frameStep, and the tests compare the lines that EventLog handlers wrote. The
 * fixture supplies a hidden window on the dummy driver and builders that address events to it.
 * Modifiers and pointer position carry over from one event to later ones, so the order of pushes
 * is part of what a test says. Further tests cover events for unknown windows, a window destroyed
 * by its own handler, waiting, and the order in which listeners and windows are told.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Core/MonotonicClock.hpp"

#include <gmock/gmock.h>

#include <cstring>

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members are destroyed in reverse order, so the fixture lets go of its window before it lets
// go of the system that made it.
class SdlEventTranslationTest : public testing::Test {
protected:
    void SetUp() override
    {
        system = openWindowSystem("dummy");
        ASSERT_TRUE(system) << SDL_GetError();
        window = openWindow(*system);
        ASSERT_TRUE(window) << SDL_GetError();
        log = Core::makeSharedObject<EventLog>();
        window->setEventHandler(log);
        // Kept as a number because tests still address events to this window after it has been
        // destroyed.
        windowId = SDL_GetWindowID(window->sdlWindow());
        SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
        // Comes last, since opening the window makes SDL queue events of its own; left there, they
        // would appear in the first exact comparison.
        discardPendingEvents();
    }

    // Takes a copy, so a test can alter one event and push it again. SDL_PushEvent returns 1 when
    // the event was queued and 0 when a filter dropped it, and only 1 passes.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // An id of 0 stands for the fixture's window; SDL gives no real window that id.
    SDL_Event windowEvent(Uint8 subEvent, Sint32 data1 = 0, Sint32 data2 = 0, Uint32 id = 0)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = id ? id : windowId;
        event.window.event = subEvent;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }
    SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        return event;
    }
    SDL_Event motionEvent(Sint32 x, Sint32 y, Uint32 state = 0, Sint32 xrel = 0, Sint32 yrel = 0)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId;
        // The mouse id is the first number in the logged line and differs from the 0 of a field
        // left unset.
        event.motion.which = 2;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = state;
        event.motion.xrel = xrel;
        event.motion.yrel = yrel;
        return event;
    }
    SDL_Event buttonEvent(Uint32 type, Uint8 button, Sint32 x, Sint32 y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowId;
        event.button.which = 2;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // Sets no pointer position: the one in the logged line has to come from an earlier motion or
    // button event.
    SDL_Event wheelEvent(Sint32 x, Sint32 y, Uint32 direction)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = windowId;
        event.wheel.which = 2;
        event.wheel.x = x;
        event.wheel.y = y;
        event.wheel.direction = direction;
        return event;
    }

    Core::SharedPointer<SdlWindowSystem> system;
    Core::SharedPointer<SdlWindow> window;
    Core::SharedPointer<EventLog> log;
    Uint32 windowId = 0;
};

TEST_F(SdlEventTranslationTest, WindowSubEvents)
{
    struct Case {
        Uint8 subEvent;
        const char* expected; // null: dropped
    };
    // Every row is pushed with the data -7 and 9. Only moves and the two size events may show
    // them, and the negative value shows that the sign survives. The last two rows are values that
    // must produce no event.
    const Case cases[] = {
        {SDL_WINDOWEVENT_NONE, nullptr},
        {SDL_WINDOWEVENT_SHOWN, "Shown"},
        {SDL_WINDOWEVENT_HIDDEN, "Hidden"},
        {SDL_WINDOWEVENT_EXPOSED, "Exposed"},
        {SDL_WINDOWEVENT_MOVED, "Moved (-7,9)"},
        {SDL_WINDOWEVENT_RESIZED, "Resized (-7,9)"},
        {SDL_WINDOWEVENT_SIZE_CHANGED, "SizeChanged (-7,9)"},
        {SDL_WINDOWEVENT_MINIMIZED, "Minimized"},
        {SDL_WINDOWEVENT_MAXIMIZED, "Maximized"},
        {SDL_WINDOWEVENT_RESTORED, "Restored"},
        {SDL_WINDOWEVENT_ENTER, "MouseEnter"},
        {SDL_WINDOWEVENT_LEAVE, "MouseLeave"},
        {SDL_WINDOWEVENT_FOCUS_GAINED, "FocusGained"},
        {SDL_WINDOWEVENT_FOCUS_LOST, "FocusLost"},
        {SDL_WINDOWEVENT_CLOSE, "Close"},
        {15, nullptr},
        {200, nullptr},
    };
    for (const Case& c : cases) {
        log->events.clear();
        push(windowEvent(c.subEvent, -7, 9));
        system->pollEvents();
        // The sub-event is printed as an int because a Uint8 would be streamed as a character.
        if (c.expected)
            EXPECT_THAT(log->events, ElementsAre(c.expected)) << int(c.subEvent);
        else
            EXPECT_THAT(log->events, IsEmpty()) << int(c.subEvent);
    }
    // The close button asks the program; it does not end the loop.
    EXPECT_FALSE(system->isQuitRequested());
}

// All eight events are queued before a single poll, so each line also shows the state left by the
// events before it.
TEST_F(SdlEventTranslationTest, InputEventsCarryTheLastKeyModifiersAndPointerPosition)
{
    // The left button's mask is 1 and the right one's is 4, which gives buttons 5. No key event
    // has come yet, hence mod 0.
    push(motionEvent(10, 20, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 3, -4));
    push(keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    // Takes (10,20) from the motion and modifier 1, left shift, from the key press.
    push(wheelEvent(0, -2, SDL_MOUSEWHEEL_NORMAL));
    push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40));
    // Left shift is 1 and left control 64, together 65; the wheel event after it reports the same
    // 65.
    push(keyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT | KMOD_LCTRL, 1));
    // The position is now (30,40), as a button press moves the remembered pointer just as a motion
    // does.
    push(wheelEvent(1, 0, SDL_MOUSEWHEEL_FLIPPED));
    // A key event without modifiers clears the remembered ones, so the button release that follows
    // logs mod 0.
    push(keyEvent(SDL_KEYUP, SDLK_ESCAPE, KMOD_NONE));
    push(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 31, 41));
    system->pollEvents();

    EXPECT_THAT(log->events, ElementsAre("MouseMove 2 (10,20) mod 0 buttons 5 delta (3,-4)", //
                                 "KeyDown 97 mod 1",                                         //
                                 "Wheel 2 (10,20) mod 1 scroll (0,-2)",                      //
                                 "MouseDown 2 (30,40) mod 1 button 3",                       //
                                 "KeyDown 97 mod 65 repeat",                                 //
                                 "Wheel 2 (30,40) mod 65 scroll (1,0) flipped",              //
                                 "KeyUp 27 mod 0",                                           //
                                 "MouseUp 2 (31,41) mod 0 button 4"));
    EXPECT_EQ(system->modifierState(), 0u);
    EXPECT_EQ(system->lastMousePosition(), (Math::Int2{31, 41}));
}

TEST_F(SdlEventTranslationTest, TextInputIsReadWithinItsField)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = windowId;
    // An "h" and a two-byte UTF-8 character: the bytes must arrive unchanged, and the text must
    // end at the terminator.
    std::strcpy(event.text.text, "h\xC3\xA9");
    push(event);
    // A full field without a terminating byte.
    std::memset(event.text.text, 'z', sizeof event.text.text);
    // Here the reader has to stop at the size of the field. Reading on to a zero byte would run
    // past the array and give a longer line than the one expected.
    push(event);
    system->pollEvents();

    EXPECT_THAT(log->events, ElementsAre("Text h\xC3\xA9", "Text " + std::string(sizeof event.text.text, 'z')));
}

TEST_F(SdlEventTranslationTest, EventsOfUnknownWindowsAreDroppedWithoutChangingState)
{
    // The fixture has only one window open, so an id this far from its own belongs to none.
    const Uint32 unknown = windowId + 100;
    SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_b, KMOD_LALT);
    key.key.windowID = unknown;
    SDL_Event motion = motionEvent(99, 98);
    motion.motion.windowID = unknown;
    push(key);
    push(motion);
    push(windowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, unknown));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_QUIT names no window, and by itself it does not request a quit either.
    push(quit);
    system->pollEvents();

    EXPECT_THAT(log->events, IsEmpty());
    EXPECT_EQ(system->modifierState(), 0u);
    EXPECT_EQ(system->lastMousePosition(), (Math::Int2{0, 0}));
    EXPECT_FALSE(system->isQuitRequested());

    // A destroyed window's id is unknown too.
    window->destroy();
    // Uses the stored id, as there is no SDL window left to ask for one.
    push(windowEvent(SDL_WINDOWEVENT_SHOWN));
    system->pollEvents();
    EXPECT_THAT(log->events, IsEmpty());
}

// Destroys its window on the close request, as a program does.
class ClosingHandler : public EventHandler {
    KORVEL_CLASS(ClosingHandler, EventHandler)

public:
    // The window goes away while the system is still delivering the event to it.
    void onWindowClose(const WindowCloseEvent&) override { window->destroy(); }
    // A strong reference: as long as the handler holds it, the window object outlives destroy().
    Core::SharedPointer<Window> window;
};

TEST_F(SdlEventTranslationTest, AHandlerMayDestroyItsWindowDuringTheEvent)
{
    auto closer = Core::makeSharedObject<ClosingHandler>();
    closer->window = window;
    window->setEventHandler(closer);
    Core::WeakPointer<SdlWindow> weak(window);
    // With the fixture's reference gone, the test itself holds the window only through the
    // handler.
    window.reset();
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    system->pollEvents();

    // Destroying the last window requests the quit; the close event alone does not, as
    // WindowSubEvents shows.
    EXPECT_TRUE(system->isQuitRequested());
    EXPECT_EQ(system->openWindowCount(), 0u);
    closer->window.reset();
    // Empty only if neither the system nor anything else still holds the window after the event.
    EXPECT_TRUE(weak.lock().isEmpty());
}

TEST_F(SdlEventTranslationTest, WaitEventTranslatesOneEventOrTimesOut)
{
    push(keyEvent(SDL_KEYDOWN, SDLK_a, 0));
    push(keyEvent(SDL_KEYDOWN, SDLK_b, 0));
    // Takes only the first of the two pending events; the poll below fetches the other, which
    // makes the final count 2.
    system->waitEvent();
    EXPECT_THAT(log->events, ElementsAre("KeyDown 97 mod 0"));
    system->pollEvents();

    // Nothing pending: the wait gives up after a short time-out instead of blocking.
    const std::int64_t before = Core::monotonicMicroseconds();
    system->waitEvent();
    // The limit is two seconds in microseconds, generous enough for a slow machine yet small
    // enough to catch a wait that blocks.
    EXPECT_LT(Core::monotonicMicroseconds() - before, 2000000);
    EXPECT_EQ(log->events.size(), 2u);
}

TEST_F(SdlEventTranslationTest, TicksAndControllerEventsGoToListenersFirstThenWindows)
{
    std::vector<std::string> order;
    auto listener = Core::makeSharedObject<EventLog>("listener", &order);
    auto second = openWindow(*system);
    auto windowLog = Core::makeSharedObject<EventLog>("window", &order);
    // Both window logs carry the same name, so the test fixes that the listener comes first but
    // not which window follows it.
    auto secondLog = Core::makeSharedObject<EventLog>("window", &order);
    window->setEventHandler(windowLog);
    second->setEventHandler(secondLog);
    system->addListener(listener);
    discardPendingEvents();

    system->setTargetFrameRate(60);
    system->frameStep();
    EXPECT_THAT(order, ElementsAre("listener: Tick 0", "window: Tick 0", "window: Tick 0"));

    // No controller at these device indices: the open fails, the addition is still told.
    order.clear();
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // The slots are 0 to 7, so 7 is the last valid one, while 8 and -1 lie just outside on either
    // side.
    added.cdevice.which = 7;
    push(added);
    added.cdevice.which = 8; // beyond the eight slots: ignored
    push(added);
    added.cdevice.which = -1;
    push(added);
    system->pollEvents();
    EXPECT_THAT(order, ElementsAre("listener: Added 7 axis 0 button 0 value 0",
                           "window: Added 7 axis 0 button 0 value 0", "window: Added 7 axis 0 button 0 value 0"));
    // The addition was announced, but the slot stays empty because no controller could be opened.
    EXPECT_EQ(system->controllerAt(7), nullptr);
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem::SDL2
