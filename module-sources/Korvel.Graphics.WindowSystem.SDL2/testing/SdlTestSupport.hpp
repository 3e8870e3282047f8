// Window systems on a chosen SDL video driver ("dummy" where no window content matters, "x11"
// for real windows on the display), and a handler that writes down every event it gets.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

#include "Korvel.Graphics.WindowSystem/Events.hpp"

#include "Korvel.Core/Error.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Graphics::WindowSystem::SDL2 {

// Empty when SDL cannot start video on that driver (no display, for instance).
inline Core::SharedPointer<SdlWindowSystem> openWindowSystem(const char* videoDriver)
{
    // SDL reads this hint when video starts, so it has to be set before the window system is
    // constructed. The override priority makes it win over an SDL_VIDEODRIVER environment variable
    // as well.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    try {
        return Core::makeSharedObject<SdlWindowSystem>();
    } catch (const Core::Error&) {
        // Only Core::Error turns into an empty pointer; other exceptions pass through. Callers
        // test the pointer and print SDL_GetError() for the reason.
        return {};
    }
}

// The cast to SdlWindow is unchecked and relies on this system's createWindow making windows of
// that type. Pass hidden = false where the presented pixels matter.
inline Core::SharedPointer<SdlWindow> openWindow(
    SdlWindowSystem& system, Math::Int2 extent = {64, 48}, bool hidden = true)
{
    WindowCreateInfo info;
    info.title = Basl::String::fromCString("test");
    info.extent = extent;
    info.hidden = hidden;
    return Core::staticPointerCast<SdlWindow>(system.createWindow(info));
}

// Real windows on the display; the test is skipped when there is none. SDL's software renderer
// keeps what was presented in the window's surface, where it is read back; the surface is the
// X11 one, not a GL texture, so no GL driver is loaded.
class DisplayFixture : public testing::Test {
protected:
    // GTEST_SKIP returns from this function only. A derived SetUp that calls this one must test
    // IsSkipped() before it uses system, which is empty after a skip.
    void SetUp() override
    {
        system = openWindowSystem("x11");
        if (!system)
            GTEST_SKIP() << "no display: " << SDL_GetError();
        // Both hints are read when a renderer or window surface is made, so they must be in place
        // before a test creates either.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    Core::SharedPointer<SdlWindowSystem> system;
};

// The pixel at (x, y) of what the renderer shows, as packed ARGB.
inline std::uint32_t readPixel(SDL_Renderer* renderer, int x, int y)
{
    SDL_Rect rect{x, y, 1, 1};
    std::uint32_t pixel = 0;
    // The pitch of 4 is one row of one 4-byte pixel. Opaque red reads as 0xFFFF0000. A failed read
    // marks the test as failed without stopping it, and the function then returns the initial 0.
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
        ADD_FAILURE() << SDL_GetError();
    return pixel;
}

// Drops what SDL queued by itself (shown and exposed events of new windows).
inline void discardPendingEvents()
{
    // Pumping first moves the driver's waiting events into SDL's queue, where the flush can reach
    // them. With the flush alone they would turn up at the next poll, among the events a test
    // pushed.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Turns each event into one line of text. Tests compare these lines literally, so a change of
// wording, field order or spacing here changes what they must expect.
class EventLog : public EventHandler {
    KORVEL_CLASS(EventLog, EventHandler)

public:
    // The shared vector is borrowed and must outlive every event this log receives; null means
    // that only the log's own list is written.
    explicit EventLog(std::string name = "", std::vector<std::string>* shared = nullptr)
        : name(std::move(name)), shared(shared)
    {
    }

    void onTick(const TickEvent& e) override { add("Tick " + std::to_string(e.frameNumber)); }
    void onKeyDown(const KeyDownEvent& e) override { add("KeyDown " + key(e)); }
    void onKeyUp(const KeyUpEvent& e) override { add("KeyUp " + key(e)); }
    void onTextInput(const TextInputEvent& e) override { add("Text " + std::string(e.text.view())); }
    void onMouseEnter(const MouseEnterEvent&) override { add("MouseEnter"); }
    void onMouseLeave(const MouseLeaveEvent&) override { add("MouseLeave"); }
    void onMouseMove(const MouseMoveEvent& e) override
    {
        // A move to (10,20) by mouse 2 with left and right held reads "MouseMove 2 (10,20) mod 0
        // buttons 5 delta (3,-4)".
        add("MouseMove " + n(e.mouseId) + " " + pair(e.position) + " mod " + n(e.modifiers) + " buttons " +
            n(e.buttonState) + " delta " + pair(e.delta));
    }
    void onMouseButtonDown(const MouseButtonDownEvent& e) override { add("MouseDown " + button(e)); }
    void onMouseButtonUp(const MouseButtonUpEvent& e) override { add("MouseUp " + button(e)); }
    void onMouseWheel(const MouseWheelEvent& e) override
    {
        // The conditional needs its parentheses because + binds tighter than ?:.
        add("Wheel " + n(e.mouseId) + " " + pair(e.position) + " mod " + n(e.modifiers) + " scroll " +
            pair(e.scrollDelta) + (e.isFlipped ? " flipped" : ""));
    }
    void onWindowExposed(const WindowExposedEvent&) override { add("Exposed"); }
    void onWindowClose(const WindowCloseEvent&) override { add("Close"); }
    void onWindowMoved(const WindowMovedEvent& e) override { add("Moved " + pair(e.position)); }
    void onWindowResized(const WindowResizedEvent& e) override { add("Resized " + pair(e.size)); }
    void onWindowSizeChanged(const WindowSizeChangedEvent& e) override { add("SizeChanged " + pair(e.size)); }
    void onWindowShown(const WindowShownEvent&) override { add("Shown"); }
    void onWindowHidden(const WindowHiddenEvent&) override { add("Hidden"); }
    void onWindowMinimized(const WindowMinimizedEvent&) override { add("Minimized"); }
    void onWindowMaximized(const WindowMaximizedEvent&) override { add("Maximized"); }
    void onWindowRestored(const WindowRestoredEvent&) override { add("Restored"); }
    void onWindowFocusGained(const WindowFocusGainedEvent&) override { add("FocusGained"); }
    void onWindowFocusLost(const WindowFocusLostEvent&) override { add("FocusLost"); }
    void onGameControllerDeviceAdded(const GameControllerDeviceAddedEvent& e) override { add("Added " + pad(e)); }
    void onGameControllerDeviceRemoved(const GameControllerDeviceRemovedEvent& e) override { add("Removed " + pad(e)); }
    void onGameControllerDeviceRemapped(const GameControllerDeviceRemappedEvent& e) override
    {
        add("Remapped " + pad(e));
    }
    void onGameControllerAxisMotion(const GameControllerAxisMotionEvent& e) override { add("Axis " + pad(e)); }
    void onGameControllerButtonDown(const GameControllerButtonDownEvent& e) override { add("ButtonDown " + pad(e)); }
    void onGameControllerButtonUp(const GameControllerButtonUpEvent& e) override { add("ButtonUp " + pad(e)); }

    // Public, so that a test can clear it between steps and then see only the events of the next
    // one.
    std::vector<std::string> events;
    std::string name;
    std::vector<std::string>* shared;

private:
    void add(const std::string& text)
    {
        // The log's own line has no name. The shared one is prefixed, as in "listener: Tick 0", so
        // that several logs writing to one vector show the order between them.
        events.push_back(text);
        if (shared)
            shared->push_back(name + ": " + text);
    }
    template <class T>
    static std::string n(T value)
    {
        // std::to_string promotes small integers, so a byte-sized field prints as a number and not
        // as a character.
        return std::to_string(value);
    }
    template <class P>
    static std::string pair(P p)
    {
        // Floats are cut towards zero to keep the text short and exact: 2.75 logs as 2 and -0.5 as
        // 0. A difference in the fraction alone therefore does not show in a log.
        if constexpr (std::is_same_v<decltype(p.x), float>)
            return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")";
        else
            return "(" + n(p.x) + "," + n(p.y) + ")";
    }
    static std::string key(const KeyEvent& e)
    {
        // Key code 97 with modifiers 65 on a repeat gives "97 mod 65 repeat".
        return n(e.keyCode) + " mod " + n(e.modifiers) + (e.isRepeat ? " repeat" : "");
    }
    static std::string button(const MouseButtonEvent& e)
    {
        return n(e.mouseId) + " " + pair(e.position) + " mod " + n(e.modifiers) + " button " + n(e.button) +
               (e.flag ? " flag" : "");
    }
    static std::string pad(const GameControllerEvent& e)
    {
        // All four fields are printed for every controller event, including those its kind does
        // not use, so a value left in the wrong field shows up in the comparison.
        return n(e.which) + " axis " + n(e.axis) + " button " + n(e.button) + " value " + n(e.value);
    }
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
