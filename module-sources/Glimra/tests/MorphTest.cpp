// Geometry, change notification, the submorph list, drawing and the layout guard of a morph.
#include "GlimraTestSupport.hpp"

#include "Glimra/BorderedMorph.hpp"
#include "Glimra/LayoutPolicy.hpp"
#include "Glimra/Spacer.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace Glimra::Testing {
namespace {

// A morph is tested piece by piece, mostly without a world: bounds and the notifications they
// cause, minimal extents, the submorph list, drawing and layout. Small subclasses record a
// notification or switch on one behaviour and leave the rest to Morph. TestWorld appears where a
// change has to climb to the world and be redrawn on a tick. Drawing is checked by reading single
// pixels from a Picture, with bounds chosen so that each point can have one colour only.
class NotificationProbe final : public Morph {
    KORVEL_CLASS(NotificationProbe, Morph)

public:
    void positionChanged() override
    {
        calls.push_back("position");
        Morph::positionChanged();
    }
    void extentChanged() override
    {
        calls.push_back("extent");
        Morph::extentChanged();
    }
    // When position and extent both change this is the one notification recorded, in place of the
    // other two, so a subclass that cares about either must also override this.
    void boundsChanged() override
    {
        calls.push_back("bounds");
        Morph::boundsChanged();
    }
    std::vector<std::string> calls;
};

// A morph that needs at least a given extent.
class FixedMinimum final : public Morph {
    KORVEL_CLASS(FixedMinimum, Morph)

public:
    Math::Float2 ownMinimalExtent() override { return minimum; }
    Math::Float2 minimum;
};

class ClippingMorph final : public Morph {
    KORVEL_CLASS(ClippingMorph, Morph)

public:
    // Switches clipping on for the drawing test, where a submorph reaches past this morph's edge.
    bool clipsSubmorphs() override { return true; }
};

TEST(MorphTest, AFreshMorphHasItsDefaults)
{
    auto morph = Morph::create();
    EXPECT_EQ(morph->bounds(), Rectangle::extentOnly({50.0f, 40.0f}));
    // As bytes this green is 64, 204, 64, which the drawing test below looks for.
    EXPECT_EQ(morph->color(), Math::Color(0.25f, 0.8f, 0.25f, 1.0f));
    EXPECT_EQ(morph->minimalExtent(), Float2{});
    EXPECT_FALSE(morph->isOpened());
    EXPECT_FALSE(morph->owner());
}

TEST(MorphTest, SetBoundsTellsWhatChanged)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Rectangle from, to;
        std::vector<std::string> calls;
    };
    // Moving to (5,6)-(55,46) keeps the extent of 50 x 40, so the position alone is reported.
    // Moving to (1,0)-(60,40) shifts the corner and leaves a width of 59, so both changed and
    // bounds is reported. Equal bounds report nothing.
    const Case cases[] = {
        {{{0, 0}, {50, 40}}, {{0, 0}, {50, 40}}, {}},
        {{{0, 0}, {50, 40}}, {{5, 6}, {55, 46}}, {"position"}},
        {{{0, 0}, {50, 40}}, {{0, 0}, {60, 40}}, {"extent"}},
        {{{0, 0}, {50, 40}}, {{1, 0}, {60, 40}}, {"bounds"}},
        // NaN extents on both sides agree: only the position counts as changed.
        {{{0, 0}, {nan, nan}}, {{0, 0}, {nan, nan}}, {"position"}},
    };
    for (const Case& c : cases) {
        auto morph = Core::makeSharedObject<NotificationProbe>();
        morph->setBounds(c.from);
        // Setting the starting bounds can notify too, so those calls are dropped before the step
        // under test.
        morph->calls.clear();
        morph->setBounds(c.to);
        EXPECT_EQ(morph->calls, c.calls) << describe(c.to);
    }
}

TEST(MorphTest, MinimalExtentIsTheLargerOfOwnAndPolicyPerComponent)
{
    auto spacer = Spacer::create(); // own minimal extent (0, 10)
    EXPECT_EQ(spacer->minimalExtent(), (Float2{0.0f, 10.0f}));
    auto content = Core::makeSharedObject<FixedMinimum>();
    content->minimum = {120.0f, 5.0f};
    auto policy = LayoutPolicy::create();
    policy->elements.add(LayoutElement::forMorph(content));
    spacer->setLayoutPolicy(policy);
    // The width comes from the policy, 120 against 0, and the height from the spacer, 10 against
    // 5. Neither side wins as a whole.
    EXPECT_EQ(spacer->minimalExtent(), (Float2{120.0f, 10.0f}));
}

TEST(MorphTest, SubmorphsKeepTheirOrderAndKnowTheirOwner)
{
    auto parent = ProbeMorph::create("parent", nullptr);
    auto a = Morph::create();
    auto b = Morph::create();
    auto c = Morph::create();
    for (const auto& m : {a, b, c})
        parent->addSubmorph(m);
    parent->addSubmorph({});
    // Three and not four: adding an empty pointer neither grows the list nor reports a change.
    EXPECT_EQ(parent->changes, 3);
    EXPECT_EQ(b->owner(), parent);

    parent->removeSubmorph(b);
    EXPECT_THAT(parent->submorphs(), testing::ElementsAre(a, c));
    EXPECT_FALSE(b->owner());
    EXPECT_EQ(parent->changes, 4);

    try {
        parent->removeSubmorph(b);
        FAIL() << "removing a morph that is not a submorph must raise";
    } catch (const Core::Error& error) {
        EXPECT_EQ(error.messageView(), "Failed to find element in Vector");
    }
    // The failed removal has left the list as it was.
    EXPECT_THAT(parent->submorphs(), testing::ElementsAre(a, c));

    // A submorph that outlives its owner finds no owner.
    parent.reset();
    // The local pointers keep the submorphs alive after the parent is gone. Their link to the
    // owner does not keep the parent alive and reads as empty, not as a dangling pointer.
    EXPECT_FALSE(a->owner());
    EXPECT_EQ(a->world(), nullptr);
}

TEST(MorphTest, ChangesClimbToTheWorldWhichRedrawsOnce)
{
    TestWorld test;
    auto outer = Morph::create();
    auto inner = Morph::create();
    test.world->addSubmorph(outer);
    outer->addSubmorph(inner);
    // The first tick draws the changes made by building the tree, so that the next one starts with
    // nothing to do.
    test.tick();
    EXPECT_EQ(test.renderer->frames(), 1);
    test.tick();
    EXPECT_EQ(test.renderer->frames(), 1) << "no change, no redraw";

    // Two changes at different depths before one tick must still give one frame.
    inner->setColor({1, 0, 0, 1});
    outer->setColor({0, 0, 1, 1});
    EXPECT_TRUE(test.world->needsRedraw);
    test.tick();
    EXPECT_EQ(test.renderer->frames(), 2);
    // The order is part of the contract: clear before render, present last, once per redraw.
    EXPECT_THAT(test.renderer->calls,
        testing::ElementsAre("clear", "factory", "render", "present", "clear", "factory", "render", "present"));
    EXPECT_EQ(test.renderer->clearColor, test.world->color());
}

TEST(MorphTest, SubmorphsAreDrawnInOrderUnderTheOverlayAndClipped)
{
    auto root = BorderedMorph::create(); // black frame over a green fill
    root->setBounds(Rectangle::extentOnly({40.0f, 30.0f}));
    {
        // Drawn before any submorph is added, to show that the frame leaves the middle free.
        // Otherwise the colours read there below would mean nothing.
        const Picture alone(*root);
        EXPECT_TRUE(alone.is(0, 0, {0, 0, 0, 255}));
        EXPECT_FALSE(alone.is(20, 15, {0, 0, 0, 255}));
    }

    auto lower = Morph::create();
    lower->setColor({1, 0, 0, 1});
    lower->setBounds({{0, 0}, {40, 30}});
    auto upper = Core::makeSharedObject<ClippingMorph>();
    // Bounds are relative to the owner, so beyond starts at 10 + 5 = 15 on the picture and would
    // reach 40. Clipped to this morph it is left with 15 to 20.
    upper->setBounds({{10, 10}, {20, 20}});
    auto beyond = Morph::create();
    beyond->setColor({0, 0, 1, 1});
    beyond->setBounds({{5, 5}, {30, 30}}); // reaches past its clipping owner
    root->addSubmorph(lower);
    root->addSubmorph(upper);
    upper->addSubmorph(beyond);

    const Picture picture(*root);
    EXPECT_TRUE(picture.is(0, 0, {0, 0, 0, 255})) << "the frame lies above the submorphs";
    EXPECT_TRUE(picture.is(5, 5, {255, 0, 0, 255}));
    // At 12 the point is inside the clipping morph but before the 15 where its submorph starts.
    EXPECT_TRUE(picture.is(12, 12, {64, 204, 64, 255}, 20)) << "the clipping morph's own fill";
    EXPECT_TRUE(picture.is(17, 17, {0, 0, 255, 255})) << "its submorph, offset by both corners";
    // Inside the unclipped area of the blue morph, so red here shows that the clip works and the
    // lower morph is seen.
    EXPECT_TRUE(picture.is(25, 25, {255, 0, 0, 255})) << "clipped to the owner's rectangle";
}

TEST(MorphTest, LayoutDoesNotNestAndRecoversFromAnError)
{
    auto morph = ProbeMorph::create("m", nullptr);
    // The hook asks for a layout during the layout. The inner call must return without doing
    // anything; if it went ahead, it would reach the hook again without end.
    morph->onLayout = [&] { morph->layout(); };
    morph->layout();
    EXPECT_EQ(morph->layouts, 1);

    morph->onLayout = [] { Core::raiseError("layout failed"); };
    // This layout counts as the second, because the probe counts before its hook throws.
    EXPECT_THROW(morph->layout(), Core::Error);
    morph->onLayout = nullptr;
    morph->layout();
    // The third layout runs only if the guard was released when the error passed through. A guard
    // left set would keep the count at 2.
    EXPECT_EQ(morph->layouts, 3);
}

} // namespace
} // namespace Glimra::Testing
