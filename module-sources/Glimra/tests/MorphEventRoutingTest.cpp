// How mouse, keyboard and text-input events travel through a morph tree, and the listeners.
#include "GlimraTestSupport.hpp"

#include "Glimra/MorphUserActionEvents.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

using testing::ElementsAre;

// Small trees of logging morphs are sent mouse, key and text events, and the shared log shows who
// got each event, in what order and at which position. Some tests go through the window handler of
// TestWorld; others build the event and call processMouseEvent themselves, so they can read its
// target, position and handled flag afterwards. A handled event stops travelling, which several
// cases use by setting marksHandled. The last test needs no world and checks which listeners an
// event class reaches.
TEST(MorphEventRoutingTest, TheTopmostMorphUnderThePointerIsOfferedTheEventFirst)
{
    for (const bool upperHandles : {false, true}) {
        TestWorld test;
        std::vector<std::string> log;
        auto lower = ProbeMorph::create("lower", &log, {{0, 0}, {100, 100}});
        auto upper = ProbeMorph::create("upper", &log, {{50, 50}, {150, 150}});
        auto elsewhere = ProbeMorph::create("elsewhere", &log, {{160, 0}, {200, 40}});
        upper->marksHandled = upperHandles;
        // The order of adding decides the stacking: upper comes after lower and so lies above it
        // where they overlap.
        for (const auto& m : {lower, upper, elsewhere})
            test.world->addSubmorph(m);
        // The point lies in both lower and upper, and at (10,20) from upper's corner. It misses
        // elsewhere, which must not log. No move was sent, so the Enter comes from the press
        // itself.
        test.press({60, 70});
        if (upperHandles)
            EXPECT_THAT(log, ElementsAre("upper: Enter", "upper: Down 10,20"));
        else
            EXPECT_THAT(log, ElementsAre("upper: Enter", "upper: Down 10,20", "lower: Down 60,70"));
    }
}

TEST(MorphEventRoutingTest, TheDeepestMorphIsTheTargetAndEveryOwnerHandlesTheEventAfterIt)
{
    TestWorld test;
    std::vector<std::string> log;
    auto parent = ProbeMorph::create("parent", &log, {{20, 20}, {120, 120}});
    auto child = ProbeMorph::create("child", &log, {{5, 5}, {25, 25}});
    auto passThrough = ProbeMorph::create("label", &log, {{0, 0}, {100, 100}});
    passThrough->mouse = false; // lies above the child but lets events through
    test.world->addSubmorph(parent);
    parent->addSubmorph(child);
    parent->addSubmorph(passThrough);

    // Built here and not through test.press, so that its target and position can be read after the
    // routing.
    MorphMouseButtonDownEvent press(0, {30, 31}, 0, 1);
    test.world->processMouseEvent(press);
    // The position is shifted for each receiver: (30,31) less the parent's (20,20) is (10,11),
    // less the child's (5,5) is (5,6). The label covers the same point but logs nothing, as it
    // takes no mouse events.
    EXPECT_THAT(log, ElementsAre("child: Enter", "child: Down 5,6", "parent: Down 10,11"));
    EXPECT_EQ(press.target, child);
    EXPECT_EQ(press.position, (Float2{30, 31})) << "the position is given back on the way up";
    EXPECT_EQ(test.world->hoveredMorph(), child.get());
}

TEST(MorphEventRoutingTest, OnlyALeftReleaseGivesAFocusableMorphTheFocus)
{
    struct Case {
        std::uint8_t button;
        bool focusable;
        bool focused;
    };
    // Each case changes one condition against the first: another button, then a morph that takes
    // no focus.
    for (const Case c : {Case{1, true, true}, Case{3, true, false}, Case{1, false, false}}) {
        TestWorld test;
        auto morph = ProbeMorph::create("m", nullptr, {{0, 0}, {50, 50}});
        morph->keyboard = morph->focusable = c.focusable;
        test.world->addSubmorph(morph);
        // A release without a press before it is enough to move the focus.
        MorphMouseButtonUpEvent release(0, {10, 10}, 0, c.button);
        test.world->processMouseEvent(release);
        EXPECT_EQ(test.world->keyboardFocus() == morph.get(), c.focused) << int(c.button);
        // The release is marked handled just when it gives the focus, so otherwise it can go on to
        // the owners.
        EXPECT_EQ(release.handled, c.focused) << int(c.button);
    }
}

TEST(MorphEventRoutingTest, KeysReachTheFocusAndItsNonFocusablePartsThenItsOwners)
{
    TestWorld test;
    std::vector<std::string> log;
    // The probes all have the same default bounds, which does not matter because keys are routed
    // by focus and ownership, not by position.
    auto box = ProbeMorph::create("box", &log);
    box->keyboard = box->focusable = true;
    auto part = ProbeMorph::create("part", &log);
    part->keyboard = true;
    auto nestedFocusable = ProbeMorph::create("nested", &log);
    nestedFocusable->keyboard = nestedFocusable->focusable = true;
    auto container = ProbeMorph::create("container", &log);
    container->keyboard = true;
    auto sibling = ProbeMorph::create("sibling", &log);
    sibling->keyboard = true;
    // The tree is container over box, box over part and nested, with sibling beside container.
    test.world->addSubmorph(container);
    container->addSubmorph(box);
    box->addSubmorph(part);
    box->addSubmorph(nestedFocusable);
    test.world->addSubmorph(sibling);

    // The box is focusable, so without the focus neither it nor its part gets the key, although
    // the container above them does.
    test.keyDown(65);
    test.type("x");
    EXPECT_THAT(
        log, ElementsAre("container: KeyDown 65", "sibling: KeyDown 65", "container: Text x", "sibling: Text x"))
        << "without a focus, the world's non-focusable submorphs get keys";

    log.clear();
    test.world->setKeyboardFocus(box.get());
    test.keyDown(66);
    // The part comes before the box that owns it. The nested morph is skipped because it could
    // hold the focus itself, and the sibling because it is not an owner of the box.
    EXPECT_THAT(log, ElementsAre("box: FocusGained", "part: KeyDown 66", "box: KeyDown 66", "container: KeyDown 66"));

    log.clear();
    // The part is the first to be asked, so neither the box nor the container may log the text.
    part->marksHandled = true;
    test.type("y");
    EXPECT_THAT(log, ElementsAre("part: Text y")) << "a handled event is not handled again on the way up";
}

TEST(MorphEventRoutingTest, ListenersOfAClassAndItsSubclassesRunInOrder)
{
    auto morph = Morph::create();
    std::vector<std::string> log;
    // Registered for the base class, so it also runs for an activated event. It was registered
    // first and therefore runs first.
    morph->setAction([&](MorphEvent&) { log.push_back("any action"); }, MorphUserActionEvent::staticTypeDescriptor());
    morph->setAction(
        [&](MorphEvent&) { log.push_back("selection"); }, MorphSelectionChangedEvent::staticTypeDescriptor());
    morph->setAction([&](MorphEvent& e) { log.push_back(e.is<MorphActivatedEvent>() ? "activated" : "?"); },
        MorphActivatedEvent::staticTypeDescriptor());
    morph->fireActivated();
    // The selection listener is left out, since its class is neither that of the event nor a base
    // of it.
    EXPECT_THAT(log, ElementsAre("any action", "activated"));

    // Setting an empty action does not remove listeners: it is called like any other, and the call
    // raises.
    morph->setAction(MorphAction(), MorphActivatedEvent::staticTypeDescriptor());
    try {
        morph->fireActivated();
        FAIL() << "an empty action must raise";
    } catch (const Core::Error& error) {
        // Caught by hand and not with EXPECT_THROW, because the message is part of what is
        // checked.
        EXPECT_EQ(error.messageView(), "Trying to call invalid Basl Function wrapper.");
    }
}

} // namespace
} // namespace Glimra::Testing
