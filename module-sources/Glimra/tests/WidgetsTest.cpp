// Labels, buttons and lists.
#include "GlimraTestSupport.hpp"

#include "Glimra/Button.hpp"
#include "Glimra/KeyCodes.hpp"
#include "Glimra/Label.hpp"
#include "Glimra/ListColumn.hpp"
#include "Glimra/ListContentMorph.hpp"
#include "Glimra/ListMorph.hpp"
#include "Glimra/ListRowMorph.hpp"
#include "Glimra/MorphUserActionEvents.hpp"
#include "Glimra/Theme.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

TEST(LabelTest, ALabelIsAsLargeAsItsTextAndDrawsIt)
{
    const Core::SharedPointer<Raster::FontFace> font = Theme::current().font();
    // An ASSERT, because the lines below dereference the font and would crash without one; the &&
    // also checks the pointer before the height.
    ASSERT_TRUE(font && font->height > 0.0f) << "the DejaVu font is missing from resources/fonts";
    auto label = Label::create();
    label->setText("Hello World");
    const Float2 extent = font->extentOfString("Hello World");
    EXPECT_EQ(label->extent(), extent);
    // Comparing two measurements of the same font would also pass if both were zero, so the width
    // needs a floor of its own.
    EXPECT_GT(extent.x, 60.0f);
    EXPECT_FALSE(label->handlesMouse());
    const Picture picture(*label);
    EXPECT_GT(picture.darkPixels(Rectangle::extentOnly(extent)), 50) << "black text";

    label->setText("");
    EXPECT_EQ(label->extent(), (Float2{0.0f, font->height})) << "no width, one line high";
}

// A button on a world, with the count of its actions.
struct ButtonOnWorld {
    // The button covers x 20 to 100 and y 20 to 50, which the points in the tests rely on. Its
    // action captures `this`, so the object must not be copied or moved once built.
    ButtonOnWorld() : button(Button::create())
    {
        button->setBounds({{20, 20}, {100, 50}});
        button->setLabel("Button");
        button->setAction([this](MorphEvent&) { ++fired; }, MorphActivatedEvent::staticTypeDescriptor());
        test.world->addSubmorph(button);
    }
    TestWorld test;
    Core::SharedPointer<Button> button;
    int fired = 0;
};

TEST(ButtonTest, AButtonFiresWhenTheLeftButtonIsReleasedOverItWhereverThePressWas)
{
    struct Case {
        Float2 press, release;
        int fired;
    };
    const Float2 inside{50, 30};
    const Float2 outside{150, 100};
    // The release point decides: pressing outside and releasing inside fires, the reverse does
    // not. In all three cases the press and the capture are gone afterwards.
    for (const Case c : {Case{inside, inside, 1}, Case{inside, outside, 0}, Case{outside, inside, 1}}) {
        // A new world for each case, so that no count, focus or hover carries over.
        ButtonOnWorld on;
        on.test.press(c.press);
        on.test.release(c.release);
        EXPECT_EQ(on.fired, c.fired) << c.press.x << " " << c.release.x;
        EXPECT_FALSE(on.button->isPressed());
        EXPECT_EQ(on.test.world->mouseCapture(), nullptr);
        EXPECT_EQ(on.test.world->keyboardFocus(), on.button.get()) << "a left release focuses the button";
    }
    ButtonOnWorld on;
    on.test.press(inside, 3);
    on.test.release(inside, 3);
    EXPECT_EQ(on.fired, 0) << "other buttons do nothing";
}

TEST(ButtonTest, ReturnFiresOnceWhenReleasedAndRepeatsAreIgnored)
{
    ButtonOnWorld on;
    // Keys go to the focused morph, so the button gets the focus directly instead of through a
    // click, which would fire it.
    on.test.world->setKeyboardFocus(on.button.get());
    on.test.keyDown(KeyCodes::returnKey);
    // The flag marks a repeat. Down, repeat, up and a second up must add up to one action: the
    // repeat starts no new press, and the last up has no press to end.
    on.test.keyDown(KeyCodes::returnKey, true);
    EXPECT_TRUE(on.button->isPressed());
    on.test.keyUp(KeyCodes::returnKey);
    on.test.keyUp(KeyCodes::returnKey);
    EXPECT_EQ(on.fired, 1);

    on.test.keyDown(KeyCodes::returnKey);
    on.test.world->setKeyboardFocus(nullptr);
    EXPECT_FALSE(on.button->isPressed()) << "losing the focus lets go of the press";
}

TEST(ButtonTest, AButtonIsLighterWhileHoveredAndItsGradientTurnsWhilePressed)
{
    ButtonOnWorld on;
    // Draws the whole world again and reads the red channel in column 30. Rows 22 and 47 lie just
    // inside the button's top at 20 and bottom at 50.
    auto shade = [&on](int y) { return Picture(*on.test.world).at(30, y).r; };
    // Both shades are taken before the pointer moves, as the resting values that the hovered
    // button is compared with.
    const int top = shade(22);
    const int bottom = shade(47);
    EXPECT_GT(top, bottom + 60) << "light at the top, dark at the bottom";
    on.test.move({30, 40});
    EXPECT_GT(shade(22), top + 30) << "hovered";
    on.test.press({30, 40});
    // The pointer still hovers, which changes the shades too, so the pressed look is tested by the
    // order of the two rows and not against `top`.
    EXPECT_LT(shade(22), shade(47)) << "pressed";
}

// A column that asks rows of 20 pixels.
class TallColumn final : public ListColumn {
    KORVEL_CLASS(TallColumn, ListColumn)

public:
    Math::Float2 preferredCellExtent() override { return {10, 20}; }
    Core::SharedPointer<Morph> createCell() override { return Morph::create(); }
    void bindCell(Morph&, const Core::SharedPointer<Core::Object>&) override { }
};

TEST(ListMorphTest, OnlyTheRowsThatFitExistEachCellAsWideAsItsColumn)
{
    // Five rows of 20 fill the content height of 100 and one more is kept, so ten items make six
    // rows, while three items make just three.
    for (const int items : {10, 3}) {
        auto list = ListMorph::create();
        list->addColumn(Core::makeSharedObject<TallColumn>());
        list->setBounds(Rectangle::extentOnly({204, 104})); // content 200 x 100
        for (int i = 0; i < items; ++i)
            list->addItem("item");
        const auto& rows = list->content()->rows();
        // Asking for the submorphs is what makes the rows, so this has to come before a row is
        // indexed.
        EXPECT_EQ(list->content()->submorphs().size(), std::uint64_t(std::min(items, 6)));
        // A row's place follows from its item index: index 5 stands at y 100, index 2 at y 40.
        ListRowMorph& last = *rows[rows.size() - 1];
        EXPECT_EQ(
            describe(last.bounds()), describe(Rectangle::originExtent({0, 20.0f * float(last.index)}, {200, 20})));
        // The list has a column before the tall one is added, so this is cell 1. The two columns
        // share the full 204, 102 each, and not the row's 200.
        EXPECT_EQ(describe(last.cells()[1]->bounds()), "(102,0)-(204,20)") << "half the list's width";
    }
}

TEST(ListMorphTest, RowsFollowTheListsWidth)
{
    auto list = ListMorph::create();
    list->setBounds(Rectangle::extentOnly({104, 104}));
    list->addItem("First");
    // Makes the row at the narrow width, so that the second setBounds has an existing row to
    // widen. It is an ASSERT because rows()[0] needs that row.
    ASSERT_EQ(list->content()->submorphs().size(), 1u);
    list->setBounds(Rectangle::extentOnly({304, 104}));
    // The row is as wide as the content, 304 less 2 on each side, while its only cell takes the
    // list's full 304.
    EXPECT_EQ(list->content()->rows()[0]->extent().x, 300.0f);
    EXPECT_EQ(list->content()->rows()[0]->cells()[0]->extent().x, 304.0f);
}

TEST(ListMorphTest, ClickingARowSelectsOnlyItAndClickingItAgainEmptiesTheSelection)
{
    TestWorld test;
    auto list = ListMorph::create();
    list->setBounds(Rectangle::extentOnly({104, 104}));
    for (const char* item : {"First", "Second", "Third"})
        list->addItem(item);
    int changes = 0;
    list->setAction([&](MorphEvent&) { ++changes; }, MorphSelectionChangedEvent::staticTypeDescriptor());
    test.world->addSubmorph(list);
    list->content()->submorphs(); // the rows are made when the list is drawn
    const float row = list->content()->rowHeight();

    // The 2 skips the list's frame, and 1.5 row heights is the middle of the second row, index 1.
    test.click({10, 2 + row * 1.5f});
    EXPECT_THAT(list->selection(), testing::ElementsAre(1u));
    test.click({10, 2 + row * 0.5f});
    EXPECT_THAT(list->selection(), testing::ElementsAre(0u));
    test.click({10, 2 + row * 0.5f});
    EXPECT_TRUE(list->selection().isEmpty());
    // One change for each click: select 1, replace it by 0, and empty the selection.
    EXPECT_EQ(changes, 3);

    // Selecting from code leaves the pointer where the last click put it, over row 0. That gives
    // one selected, one hovered and one plain row at once.
    list->selectIndex(2);
    const auto& rows = list->content()->rows();
    EXPECT_EQ(rows[2]->color(), Theme::current().listRowSelectedColor);
    EXPECT_EQ(rows[0]->color(), Theme::current().listRowHoverColor) << "the row under the pointer";
    EXPECT_EQ(rows[1]->color(), Morph::create()->color()) << "other rows keep their own colour";
}

} // namespace
} // namespace Glimra::Testing
