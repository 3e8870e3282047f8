#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"
#include "Korvel.Graphics.WindowSystem/Events.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Graphics::WindowSystem {
namespace {

// Records the name of every operation an event reaches.
class RecordingHandler : public EventHandler {
    KORVEL_CLASS(RecordingHandler, EventHandler)

public:
#define KORVEL_RECORD_OPERATION(Type, operation) \
    void operation(const Type&) override         \
    {                                            \
        calls.push_back(#operation);             \
    }
    KORVEL_EVENT_KINDS(KORVEL_RECORD_OPERATION)
#undef KORVEL_RECORD_OPERATION

    std::vector<std::string> calls;
};

struct EventCase {
    std::shared_ptr<Event> event;
    const char* operation;
};

std::vector<EventCase> oneEventOfEachKind()
{
    const Math::Int2 at{3, 4};
    return {
        {std::make_shared<TickEvent>(), "onTick"},
        {std::make_shared<KeyDownEvent>(97, 1, false), "onKeyDown"},
        {std::make_shared<KeyUpEvent>(97, 1, false), "onKeyUp"},
        {std::make_shared<TextInputEvent>(Basl::String::fromCString("x")), "onTextInput"},
        {std::make_shared<MouseEnterEvent>(), "onMouseEnter"},
        {std::make_shared<MouseLeaveEvent>(), "onMouseLeave"},
        {std::make_shared<MouseMoveEvent>(0, at, 0, 0, at), "onMouseMove"},
        {std::make_shared<MouseButtonDownEvent>(0, at, 0, 1), "onMouseButtonDown"},
        {std::make_shared<MouseButtonUpEvent>(0, at, 0, 1), "onMouseButtonUp"},
        {std::make_shared<MouseWheelEvent>(0, at, 0, at, false), "onMouseWheel"},
        {std::make_shared<WindowExposedEvent>(), "onWindowExposed"},
        {std::make_shared<WindowCloseEvent>(), "onWindowClose"},
        {std::make_shared<WindowMovedEvent>(Math::Float2{1, 2}), "onWindowMoved"},
        {std::make_shared<WindowResizedEvent>(Math::Float2{1, 2}), "onWindowResized"},
        {std::make_shared<WindowSizeChangedEvent>(Math::Float2{1, 2}), "onWindowSizeChanged"},
        {std::make_shared<WindowShownEvent>(), "onWindowShown"},
        {std::make_shared<WindowHiddenEvent>(), "onWindowHidden"},
        {std::make_shared<WindowMinimizedEvent>(), "onWindowMinimized"},
        {std::make_shared<WindowMaximizedEvent>(), "onWindowMaximized"},
        {std::make_shared<WindowRestoredEvent>(), "onWindowRestored"},
        {std::make_shared<WindowFocusGainedEvent>(), "onWindowFocusGained"},
        {std::make_shared<WindowFocusLostEvent>(), "onWindowFocusLost"},
        {std::make_shared<GameControllerDeviceAddedEvent>(1), "onGameControllerDeviceAdded"},
        {std::make_shared<GameControllerDeviceRemovedEvent>(1), "onGameControllerDeviceRemoved"},
        {std::make_shared<GameControllerDeviceRemappedEvent>(1), "onGameControllerDeviceRemapped"},
        {std::make_shared<GameControllerAxisMotionEvent>(1, 2, 0, -5), "onGameControllerAxisMotion"},
        {std::make_shared<GameControllerButtonDownEvent>(1, 0, 3), "onGameControllerButtonDown"},
        {std::make_shared<GameControllerButtonUpEvent>(1, 0, 3), "onGameControllerButtonUp"},
    };
}

TEST(EventDispatchTest, EveryKindReachesExactlyItsOwnOperation)
{
    for (const EventCase& c : oneEventOfEachKind()) {
        auto handler = Core::makeSharedObject<RecordingHandler>();
        handler->dispatch(*c.event);
        EXPECT_THAT(handler->calls, testing::ElementsAre(c.operation));
    }
}

// Overrides one operation only: every other kind falls on the defaults, which do nothing.
class KeyDownOnly : public EventHandler {
    KORVEL_CLASS(KeyDownOnly, EventHandler)

public:
    void onKeyDown(const KeyDownEvent& event) override { keys.push_back(event.keyCode); }
    std::vector<std::int32_t> keys;
};

TEST(EventDispatchTest, AHandlerOverridingOneOperationIgnoresTheOtherKinds)
{
    auto handler = Core::makeSharedObject<KeyDownOnly>();
    for (const EventCase& c : oneEventOfEachKind())
        handler->dispatch(*c.event);
    EXPECT_THAT(handler->keys, testing::ElementsAre(97));
}

// Overriding dispatch sees every kind in one place, before any operation runs.
class Forwarder : public EventHandler {
    KORVEL_CLASS(Forwarder, EventHandler)

public:
    void dispatch(const Event& event) override
    {
        ++seen;
        target->dispatch(event);
    }
    int seen = 0;
    Core::SharedPointer<EventHandler> target;
};

TEST(EventDispatchTest, AnOverriddenDispatchSeesEveryKindAndCanForward)
{
    auto recorder = Core::makeSharedObject<RecordingHandler>();
    auto forwarder = Core::makeSharedObject<Forwarder>();
    forwarder->target = recorder;
    const auto events = oneEventOfEachKind();
    for (const EventCase& c : events)
        forwarder->dispatch(*c.event);
    EXPECT_EQ(forwarder->seen, static_cast<int>(events.size()));
    EXPECT_EQ(recorder->calls.size(), events.size());
}

TEST(EventDispatchTest, TickAccessorsAreSeconds)
{
    TickEvent tick;
    tick.elapsed = 2000000;
    tick.delta = 16666;
    tick.total = 500000;
    tick.step = 1;
    EXPECT_EQ(tick.elapsedSeconds(), 2.0);
    EXPECT_DOUBLE_EQ(tick.deltaSeconds(), 0.016666);
    EXPECT_EQ(tick.totalSeconds(), 0.5);
    EXPECT_EQ(tick.stepSeconds(), 0.000001);
}

TEST(EventDispatchTest, MouseMoveButtonBits)
{
    struct Case {
        std::uint32_t state;
        bool left;
        bool right;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, false}, Case{4, false, true},
             Case{5, true, true}, Case{7, true, true}}) {
        MouseMoveEvent move(0, {}, 0, c.state, {});
        EXPECT_EQ(move.isLeftButtonPressed(), c.left) << c.state;
        EXPECT_EQ(move.isRightButtonPressed(), c.right) << c.state;
    }
}

} // namespace
} // namespace Korvel::Graphics::WindowSystem
