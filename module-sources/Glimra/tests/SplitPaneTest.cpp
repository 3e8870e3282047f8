// Split panes: sharing the length by weight, and dragging dividers.
#include "GlimraTestSupport.hpp"

#include "Glimra/SplitDivider.hpp"
#include "Glimra/SplitPane.hpp"

#include "Korvel.Core/Error.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

// Its minimal extent is a plain field, so a test decides how far a drag may squeeze the pane.
class Minimum final : public Morph {
    KORVEL_CLASS(Minimum, Morph)

public:
    Math::Float2 ownMinimalExtent() override { return minimum; }
    Math::Float2 minimum;
};

struct Split {
    Core::SharedPointer<SplitPane> pane;
    // The same morphs in the same order as `pane->panes()`, kept with their own type so that tests
    // can read their bounds by index.
    std::vector<Core::SharedPointer<Minimum>> panes;

    // Pane, divider, pane, ... from the start of the axis.
    std::vector<std::string> layout() const
    {
        std::vector<std::string> bounds;
        // The last pane has no divider after it, so n panes give 2n - 1 entries and a single pane
        // gives one.
        for (std::uint64_t i = 0; i < pane->panes().size(); ++i) {
            bounds.push_back(describe(pane->panes()[i].morph->bounds()));
            if (i < pane->dividers().size())
                bounds.push_back(describe(pane->dividers()[i]->bounds()));
        }
        return bounds;
    }
};

// Builds a split of equal panes, each with weight 1. The default minimum of zero lets a pane
// shrink to nothing.
Split splitOf(bool horizontal, Float2 extent, int count, Float2 minimum = {})
{
    Split split;
    split.pane = horizontal ? Core::SharedPointer<SplitPane>(HorizontalSplitPane::create())
                            : Core::SharedPointer<SplitPane>(VerticalSplitPane::create());
    split.pane->setBounds(Rectangle::extentOnly(extent));
    for (int i = 0; i < count; ++i) {
        auto morph = Core::makeSharedObject<Minimum>();
        morph->minimum = minimum;
        split.pane->addPane(morph, 1.0f);
        split.panes.push_back(morph);
    }
    return split;
}

TEST(SplitPaneTest, PanesShareTheLengthLeftByTheDividers)
{
    // The divider takes 5 of the 205, and the remaining 200 is halved: 100 for each pane.
    EXPECT_THAT(splitOf(true, {205, 50}, 2).layout(),
        testing::ElementsAre("(0,0)-(100,50)", "(100,0)-(105,50)", "(105,0)-(205,50)"));
    // Two dividers take 10 of the 100 and leave 90, so each of the three panes gets 30.
    EXPECT_THAT(splitOf(false, {30, 100}, 3).layout(),
        testing::ElementsAre("(0,0)-(30,30)", "(0,30)-(30,35)", "(0,35)-(30,65)", "(0,65)-(30,70)", "(0,70)-(30,100)"));
    // Here 4 - 5 would be negative. The panes must stop at zero, while the divider keeps its 5 and
    // reaches past the split's edge.
    EXPECT_THAT(
        splitOf(true, {4, 20}, 2).layout(), testing::ElementsAre("(0,0)-(0,20)", "(0,0)-(5,20)", "(5,0)-(5,20)"))
        << "a split narrower than its dividers gives its panes nothing";
    const Split single = splitOf(true, {80, 60}, 1);
    EXPECT_THAT(single.layout(), testing::ElementsAre("(0,0)-(80,60)"));
    EXPECT_TRUE(single.pane->dividers().isEmpty());
}

TEST(SplitPaneTest, DraggingMovesLengthBetweenNeighboursUntilAMinimalExtent)
{
    // 310 less two dividers leaves 300, so the panes start at 100 each: 0-100, 105-205 and
    // 210-310.
    Split split = splitOf(true, {310, 50}, 3, {20, 0});
    split.pane->moveDivider(0, {10, 7});
    EXPECT_THAT(split.layout(), testing::ElementsAre("(0,0)-(110,50)", "(110,0)-(115,50)", "(115,0)-(205,50)",
                                    "(205,0)-(210,50)", "(210,0)-(310,50)"));
    // A drag trades weight between the two neighbours only: their sum stays 2 and the third pane
    // keeps exactly its 1.
    EXPECT_FLOAT_EQ(split.pane->panes()[0].weight + split.pane->panes()[1].weight, 2.0f);
    EXPECT_FLOAT_EQ(split.pane->panes()[2].weight, 1.0f);

    split.pane->moveDivider(0, {0, 30});
    EXPECT_EQ(describe(split.panes[0]->bounds()), "(0,0)-(110,50)") << "a drag across the axis does nothing";

    // The right pane is 100 wide and may shrink to 20, so only 80 of the 200 asked for is applied:
    // the middle pane ends at 205 + 80 = 285.
    split.pane->moveDivider(1, {200, 0});
    EXPECT_EQ(describe(split.panes[0]->bounds()), "(0,0)-(110,50)") << "the other panes stay";
    EXPECT_EQ(describe(split.panes[1]->bounds()), "(115,0)-(285,50)");
    EXPECT_EQ(describe(split.panes[2]->bounds()), "(290,0)-(310,50)") << "the right pane keeps its minimal 20";

    // Three panes have dividers 0 and 1, so index 2 is the first one out of range.
    EXPECT_THROW(split.pane->moveDivider(2, {5, 0}), Core::AssertionFailure);
}

TEST(SplitPaneTest, ADividerIsDraggedWithTheMouseWhileItHasCapturedIt)
{
    TestWorld test;
    Split split = splitOf(true, {205, 150}, 2);
    test.world->addSubmorph(split.pane);
    const Core::SharedPointer<SplitDivider> divider = split.pane->dividers()[0];

    // The divider spans x 100 to 105, so this press lands on it.
    test.press({102, 10});
    EXPECT_TRUE(divider->dragging);
    EXPECT_EQ(test.world->mouseCapture(), divider.get());
    // The pointer jumps 38 pixels but the event's delta is 20, and the pane grows from 100 to 120:
    // the drag follows the delta, not the position.
    test.move({140, 300}, {20, 0}, 1); // outside the split: the capture still gets it
    test.release({140, 300});
    EXPECT_FALSE(divider->dragging);
    EXPECT_EQ(test.world->mouseCapture(), nullptr);
    EXPECT_EQ(describe(split.panes[0]->bounds()), "(0,0)-(120,150)");
    EXPECT_EQ(describe(divider->bounds()), "(120,0)-(125,150)");
    test.move({150, 10}, {30, 0});
    EXPECT_EQ(describe(divider->bounds()), "(120,0)-(125,150)") << "no drag without the button";
}

} // namespace
} // namespace Glimra::Testing
