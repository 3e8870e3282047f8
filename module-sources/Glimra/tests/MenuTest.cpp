// The menu bar and its pull-down menus.
#include "GlimraTestSupport.hpp"

#include "Glimra/Button.hpp"
#include "Glimra/Label.hpp"
#include "Glimra/LayoutBuilder.hpp"
#include "Glimra/Menu.hpp"
#include "Glimra/MenuBar.hpp"
#include "Glimra/MenuBarItem.hpp"
#include "Glimra/MenuItem.hpp"
#include "Glimra/MorphUserActionEvents.hpp"
#include "Glimra/Theme.hpp"

#include <gmock/gmock.h>

namespace Glimra::Testing {
namespace {

// A world whose content is a bar with "File" (New, a separator, Exit) and "Help" (About), over
// the morph beneath when there is one.
struct MenuWorld {
    explicit MenuWorld(const Core::SharedPointer<Morph>& beneath = {}) : bar(MenuBar::create())
    {
        // Added before the bar, because later submorphs lie above earlier ones. An empty pointer
        // is ignored, so the default argument adds nothing.
        test.world->addSubmorph(beneath);
        file = bar->addMenu("File");
        file->addItem("New");
        file->addSeparator();
        exit = file->addItem("Exit");
        help = bar->addMenu("Help");
        help->addItem("About");
        test.world->buildLayout([this](LayoutBuilder& content) {
            content.column([this](LayoutBuilder& column) { column.addMorph(bar); });
        });
        test.world->setOpened(true);
        // Tests read positions as soon as the constructor returns, so the layout has to be done
        // here.
        test.world->layout();
    }
    Float2 centreOf(Morph& morph) const
    {
        // Bounds are relative to the owner while events need world coordinates, hence the absolute
        // position. At (10,0) with extent (40,20) the centre is (30,10). A menu entry must be
        // asked while its menu is open, since a closed menu has no place in the world.
        const Rectangle area = Rectangle::originExtent(morph.absolutePosition(), morph.extent());
        return (area.min + area.max) * 0.5f;
    }
    MenuBarItem& item(int index) const { return *bar->items()[std::uint64_t(index)]; }

    // Declared first, so it is destroyed last, after this struct's references to the bar and
    // menus.
    TestWorld test;
    Core::SharedPointer<MenuBar> bar;
    Core::SharedPointer<Menu> file;
    Core::SharedPointer<Menu> help;
    Core::SharedPointer<MenuItem> exit;
};

TEST(MenuTest, PressingAnItemOpensItsMenuBelowItAndPressingItAgainClosesIt)
{
    MenuWorld menus;
    MenuBarItem& file = menus.item(0);
    EXPECT_GT(menus.bar->extent().y, file.label()->extent().y);
    menus.test.press(menus.centreOf(file));
    EXPECT_EQ(menus.bar->openItem(), &file);
    EXPECT_EQ(menus.file->owner(), menus.test.world);
    // The bar sits at the top left of the world, so the item's height is also the world y of its
    // lower edge.
    EXPECT_EQ(menus.file->bounds().min, (Float2{file.bounds().min.x, file.extent().y})) << "flush with its left edge";

    menus.test.press(menus.centreOf(file));
    EXPECT_EQ(menus.bar->openItem(), nullptr);
    // An open menu is a submorph of the world and a closed one has no owner, so the tests use the
    // owner to tell whether a menu is open.
    EXPECT_FALSE(menus.file->owner());
    EXPECT_EQ(menus.test.world->activePopup(), nullptr);
}

TEST(MenuTest, WhileAMenuIsOpenMovingOntoAnotherItemSwitchesMenus)
{
    MenuWorld menus;
    // First without an open menu, to show that the switch below depends on one being open and not
    // on the hover alone.
    menus.test.move(menus.centreOf(menus.item(1)));
    EXPECT_EQ(menus.bar->openItem(), nullptr) << "hovering opens nothing";
    menus.test.press(menus.centreOf(menus.item(0)));
    menus.test.move(menus.centreOf(menus.item(1)));
    EXPECT_EQ(menus.bar->openItem(), &menus.item(1));
    EXPECT_FALSE(menus.file->owner());
    EXPECT_EQ(menus.help->owner(), menus.test.world);
    EXPECT_EQ(menus.help->bounds().min.x, menus.item(1).bounds().min.x);
}

TEST(MenuTest, PressingAMenuItemClosesThePopupsBeforeItsActionRuns)
{
    MenuWorld menus;
    std::vector<std::string> seen;
    menus.exit->setAction(
        [&](MorphEvent&) {
            // The state is recorded while the action runs. Checked after the press, it would look
            // the same if the popups closed after the action.
            seen.push_back(menus.file->owner() ? "menu open" : "menu closed");
            seen.push_back(menus.bar->openItem() ? "item open" : "item closed");
        },
        MorphActivatedEvent::staticTypeDescriptor());
    menus.test.press(menus.centreOf(menus.item(0)));
    // Taken while the menu is open, and reused for the press that closes it.
    const Float2 exit = menus.centreOf(*menus.exit);
    menus.test.move(exit);
    EXPECT_EQ(menus.file->highlightedItem(), menus.exit.get());
    menus.test.press(exit);
    // Exactly two lines also show that the action ran once, and on the press, since no release is
    // sent.
    EXPECT_THAT(seen, testing::ElementsAre("menu closed", "item closed"));
}

TEST(MenuTest, TheHighlightedEntryIsFilledAndASeparatorIsOneLineAsWideAsTheMenu)
{
    MenuWorld menus;
    menus.test.press(menus.centreOf(menus.item(0)));
    menus.test.move(menus.centreOf(*menus.exit));
    // The separator counts as a submorph: New, the separator and Exit are 0, 1 and 2.
    Morph& separator = *menus.file->submorphs()[1];
    EXPECT_EQ(separator.extent(), (Float2{menus.file->extent().x, 1.0f}));
    MenuItem& newItem = *menus.file->items()[0];
    EXPECT_EQ(newItem.extent().x, menus.file->extent().x) << "items take the menu's width";

    const Picture picture(*menus.test.world);
    // Adding 0.5 rounds to the nearest byte: a grey of 0.5 would become 128.
    const int grey = int(Theme::widgetGrey * 255.0f + 0.5f);
    // One pixel in from the corner, to read the fill and not the text.
    const Float2 exitCorner = menus.exit->absolutePosition() + Float2{1, 1};
    const Float2 newCorner = newItem.absolutePosition() + Float2{1, 1};
    // 0.4 * 255 = 102. New is checked beside it to show that an entry without the highlight has no
    // fill of its own.
    EXPECT_TRUE(picture.is(int(exitCorner.x), int(exitCorner.y), {102, 102, 102, 255})) << "highlighted: 0.4 grey";
    EXPECT_TRUE(picture.is(int(newCorner.x), int(newCorner.y), {grey, grey, grey, 255})) << "the menu shows through";
    EXPECT_TRUE(picture.is(2, 2, {102, 102, 102, 255})) << "the open bar item";
    const Float2 line = separator.absolutePosition() + Float2{3, 0};
    EXPECT_TRUE(picture.is(int(line.x), int(line.y), {0, 0, 0, 255}));
}

// A button under the whole world, so under the bar and under the open menu, counting its firings.
struct MenusOverAButton {
    MenusOverAButton()
    {
        button->setBounds(Rectangle::extentOnly({200.0f, 150.0f}));
        // Both actions capture this, so the struct must stay where it was built.
        button->setAction([this](MorphEvent&) { ++buttonFired; }, MorphActivatedEvent::staticTypeDescriptor());
        menus.exit->setAction([this](MorphEvent&) { ++exitFired; }, MorphActivatedEvent::staticTypeDescriptor());
    }

    // Must stay above menus, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    Core::SharedPointer<Button> button = Button::create();
    MenuWorld menus{button};
    int buttonFired = 0;
    int exitFired = 0;
};

TEST(MenuTest, PressesAndReleasesOnTheBarsItemsStayThere)
{
    MenusOverAButton world;
    MenuWorld& menus = world.menus;
    const Float2 file = menus.centreOf(menus.item(0));
    menus.test.click(file);
    EXPECT_EQ(menus.bar->openItem(), &menus.item(0));
    // The second click closes the menu on its press, so its release must also stay with the bar or
    // the button below would fire.
    menus.test.click(file);
    EXPECT_EQ(menus.bar->openItem(), nullptr);
    EXPECT_EQ(world.buttonFired, 0);

    // A point clear of the bar and of the closed menu. Without this check the zero above could
    // also come from a button that never fires.
    menus.test.click({190.0f, 140.0f});
    EXPECT_EQ(world.buttonFired, 1) << "the button itself still takes its clicks";
}

TEST(MenuTest, PressesAndReleasesOnAnOpenMenuStayInItAlsoWhenThePressClosesIt)
{
    MenusOverAButton world;
    MenuWorld& menus = world.menus;
    menus.test.click(menus.centreOf(menus.item(0)));
    Morph& separator = *menus.file->submorphs()[1];
    const Float2 line = separator.absolutePosition();
    menus.test.click({line.x + 3.0f, line.y}); // the top row of the line is also the bottom one of New
    EXPECT_EQ(menus.file->owner(), menus.test.world) << "the separator keeps the menu open";
    // The press closes the menu and uncovers the button at that very point, so the release would
    // land on the button if the item did not hold the mouse until then.
    menus.test.click(menus.centreOf(*menus.exit));
    EXPECT_FALSE(menus.file->owner());
    EXPECT_EQ(world.exitFired, 1);
    EXPECT_EQ(menus.test.world->mouseCapture(), nullptr) << "the item left the world; its release ends its hold";
    EXPECT_EQ(world.buttonFired, 0) << "neither the press nor the release that the closed menu uncovered";
}

TEST(MenuTest, AWorldThatGoesWithAMenuOpenFreesTheBar)
{
    // A weak pointer does not keep the bar alive, so lock finds it only if something else still
    // does.
    Core::WeakPointer<MenuBar> bar;
    {
        // The block ends with the menu still open. If bar, menu and world then held each other in
        // a ring, the bar would outlive them and the check below would fail.
        MenuWorld menus;
        menus.test.press(menus.centreOf(menus.item(0)));
        bar = menus.bar;
    }
    EXPECT_FALSE(bar.lock());
}

} // namespace
} // namespace Glimra::Testing
