// The world of a window: hover, mouse capture, keyboard focus, popups, and the window's events.
#include "GlimraTestSupport.hpp"

#include "Glimra/Button.hpp"
#include "Glimra/LayoutBuilder.hpp"
#include "Glimra/Menu.hpp"
#include "Glimra/Popup.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

using testing::ElementsAre;

TEST(WorldMorphTest, HoverSendsLeaveThenEnterThenUpdatesTheCursor)
{
    TestWorld test;
    std::vector<std::string> log;
    auto a = ProbeMorph::create("a", &log, {{0, 0}, {50, 50}});
    auto b = ProbeMorph::create("b", &log, {{60, 0}, {110, 50}});
    test.world->addSubmorph(a);
    test.world->addSubmorph(b);
    // The first two moves each change the hovered morph, and the third stays within b. So b gets a
    // second Move but no second Enter, and the window gets two cursor calls, not three.
    test.move({10, 10});
    // b starts at x 60, so world 70,10 reaches it as 10,10.
    test.move({70, 10});
    test.move({80, 20});
    EXPECT_THAT(
        log, ElementsAre("a: Enter", "a: Move 10,10", "a: Leave", "b: Enter", "b: Move 10,10", "b: Move 20,20"));
    EXPECT_THAT(test.window->calls, ElementsAre("cursor 1", "cursor 1"));
    EXPECT_EQ(test.world->hoveredMorph(), b.get());
}

TEST(WorldMorphTest, ACaptureGetsEveryMouseEventInItsOwnCoordinates)
{
    TestWorld test;
    std::vector<std::string> log;
    auto holder = ProbeMorph::create("holder", &log, {{100, 100}, {150, 150}});
    auto captured = ProbeMorph::create("captured", &log, {{10, 10}, {20, 20}});
    auto under = ProbeMorph::create("under", &log, {{0, 0}, {50, 50}});
    test.world->addSubmorph(holder);
    // `captured` is nested, so its origin in the world is 100 + 10 = 110 on both axes. The press
    // at 5,8 therefore reaches it as -105,-102: a captured event may have negative coordinates.
    holder->addSubmorph(captured);
    test.world->addSubmorph(under);

    test.world->setMouseCapture(captured.get());
    test.press({5, 8});
    EXPECT_THAT(log, ElementsAre("captured: Enter", "captured: Down -105,-102"))
        << "neither the morph under the pointer nor the capture's owner sees it";
    // The same press is repeated without the capture to show that `under` does lie at that point,
    // and that only the capture kept the event from it.
    test.world->setMouseCapture(nullptr);
    test.press({5, 8});
    EXPECT_EQ(log.back(), "under: Down 5,8");
    EXPECT_THAT(test.window->calls, ElementsAre("capture", "cursor 1", "release", "cursor 1"));
}

TEST(WorldMorphTest, ClickingAnotherFocusableMorphMovesTheFocusAndItsFrame)
{
    TestWorld test;
    std::vector<std::string> log;
    auto first = ProbeMorph::create("first", &log, {{0, 0}, {50, 50}});
    auto second = Button::create();
    second->setBounds({{60, 0}, {110, 50}});
    // The probe has to be told to take keys and the focus before a click can give it the focus.
    first->keyboard = first->focusable = true;
    test.world->addSubmorph(first);
    test.world->addSubmorph(second);

    test.click({10, 10});
    EXPECT_EQ(test.world->keyboardFocus(), first.get());
    // Cleared after the first click, so that the check below can only be met by the redraw the
    // second click asks for.
    test.world->needsRedraw = false;
    test.click({70, 10});
    EXPECT_EQ(test.world->keyboardFocus(), second.get());
    // The focus comes after the button's Up, not at the press. On the second click the hover
    // leaves first, and the focus is lost later.
    EXPECT_THAT(log, ElementsAre("first: Enter", "first: Down 10,10", "first: Up 10,10", "first: FocusGained",
                         "first: Leave", "first: FocusLost"));
    EXPECT_TRUE(test.world->needsRedraw);
    const Math::Color focused = second->currentBorderColor();
    EXPECT_NEAR(focused.x, 0.04f, 1e-6f);
    EXPECT_NEAR(focused.z, 0.5f, 1e-6f);
    const Picture picture(*test.world);
    // x 60 is the left edge of `second`, so this pixel belongs to its frame. The bytes are the
    // colour above scaled by 255: 0.04 gives 10.2, drawn as 10, and 0.5 gives 127.5, drawn as 128.
    EXPECT_TRUE(picture.is(60, 25, {10, 10, 128, 255})) << "the focused frame in the blended blue";
}

// A popup that is no menu, and an invoker that writes down what the world tells it.
class TestPopup final : public Morph, public Popup {
    KORVEL_CLASS(TestPopup, Morph)

public:
    // Lets the world recognise this morph as a popup. This tells an invoker that is itself a popup
    // from one that is not.
    Popup* asPopup() override { return this; }
    void popupDidOpen() override { ++opened; }
    void popupDidClose() override { ++closed; }
    void popupOpened(const Core::SharedPointer<Morph>&) override { log.push_back("opened"); }
    void popupClosed(const Core::SharedPointer<Morph>&) override { log.push_back("closed"); }
    int opened = 0;
    int closed = 0;
    std::vector<std::string> log;
};

TEST(WorldMorphTest, APopupFromANonPopupClosesTheActiveOneAndAReopenedPopupMoves)
{
    TestWorld test;
    auto invoker = ProbeMorph::create("invoker", nullptr);
    auto first = Core::makeSharedObject<TestPopup>();
    auto second = Core::makeSharedObject<TestPopup>();
    test.world->openPopup(first, {10, 10}, invoker);
    // The invoker is no popup, so `first` is closed rather than kept below `second`: it leaves the
    // world, drops its invoker and is told once.
    test.world->openPopup(second, {20, 20}, invoker);
    EXPECT_FALSE(first->owner());
    EXPECT_FALSE(first->invoker());
    EXPECT_EQ(first->closed, 1);
    EXPECT_EQ(test.world->activePopup(), second.get());

    // Opening a popup that is already open moves it. It stays the world's single submorph, yet
    // popupDidOpen runs again, so the count is 2.
    test.world->openPopup(second, {30, 40}, invoker);
    EXPECT_EQ(test.world->submorphs().size(), 1u);
    EXPECT_EQ(second->bounds().min, (Float2{30, 40}));
    EXPECT_EQ(second->opened, 2);

    // A popup opened from the active popup joins its chain; closing all closes both.
    auto nested = Core::makeSharedObject<TestPopup>();
    // The invoker is now the active popup, so `second` stays open and hears about the nested one.
    test.world->openPopup(nested, {50, 50}, second);
    EXPECT_TRUE(second->owner());
    EXPECT_THAT(second->log, ElementsAre("opened"));
    // Closes the whole chain, not just its top, and `second` still hears that the popup it invoked
    // has closed.
    test.world->closeAllPopups();
    EXPECT_FALSE(second->owner());
    EXPECT_FALSE(nested->owner());
    EXPECT_THAT(second->log, ElementsAre("opened", "closed"));
    EXPECT_EQ(test.world->activePopup(), nullptr);
}

TEST(WorldMorphTest, TheWindowsEventsMoveResizeExposeAndCloseTheWorld)
{
    TestWorld test;
    auto content = ProbeMorph::create("content", nullptr);
    // The content fills the world, so its bounds show whether a resize really ran the layout.
    test.world->buildLayout([&](LayoutBuilder& builder) {
        builder.addMorph(content, [](LayoutElement& e) { e.flags |= LayoutElement::fill; });
    });
    test.world->setOpened(true);

    test.handler->onWindowResized(WindowSystem::WindowResizedEvent({300, 120}));
    EXPECT_EQ(test.world->bounds(), Rectangle::extentOnly({300, 120}));
    EXPECT_EQ(content->bounds(), Rectangle::extentOnly({300, 120})) << "a new extent lays the world out";
    test.handler->onWindowMoved(WindowSystem::WindowMovedEvent({40, 50}));
    // The world's bounds carry the window's place on the screen, but its world position stays at
    // the origin, so moving the window does not shift coordinates inside it.
    EXPECT_EQ(test.world->bounds().min, (Float2{40, 50}));
    EXPECT_EQ(test.world->worldPosition(), Float2{});
    test.handler->onWindowExposed({});
    // No tick has run, so this frame comes from the expose event itself.
    EXPECT_EQ(test.renderer->frames(), 1) << "an exposed window is drawn at once";

    // Closing destroys the window and makes the world let go of it, which leaves the world's own
    // end with nothing to destroy.
    test.handler->onWindowClose({});
    EXPECT_EQ(test.window->destroyed, 1);
    EXPECT_FALSE(test.world->window());
    test.world.reset();
    EXPECT_EQ(test.window->destroyed, 1) << "a closed window is not destroyed again";
}

TEST(WorldMorphTest, AWorldThatGoesClosesItsWindowAndItsHandlerFallsSilent)
{
    TestWorld test;
    // The test keeps its own pointer, so the popup outlives the world and can be examined
    // afterwards.
    auto popup = Core::makeSharedObject<TestPopup>();
    test.world->openPopup(popup, {0, 0}, ProbeMorph::create("invoker", nullptr));
    test.world.reset();
    EXPECT_EQ(test.window->destroyed, 1);
    // The handler outlives the world here, so it must not keep pointing at it. Events that still
    // arrive then find no world and draw nothing.
    EXPECT_EQ(test.handler->world, nullptr);
    EXPECT_FALSE(popup->invoker()) << "the open popup let go of its invoker";
    test.press({1, 1});
    test.tick();
    EXPECT_EQ(test.renderer->frames(), 0);
}

} // namespace
} // namespace Glimra::Testing
