/*
 * Builds a window with one of each common widget and runs it until the main loop ends. The run
 * function creates the window system, has the window built, and hands control to the loop. The
 * build function creates all widgets first, then attaches menus and actions, and last arranges
 * everything in nested layout builders. The returned struct shares ownership of the widgets, while
 * the actions hold plain pointers to some of them, so those must outlive any action that can still
 * run.
 */
#include "GuiSampleWindow.hpp"

#include "Glimra/GlimraWindow.hpp"
#include "Glimra/LayoutBuilder.hpp"
#include "Glimra/Menu.hpp"
#include "Glimra/MenuItem.hpp"
#include "Glimra/MorphUserActionEvents.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Core/StandardStreams.hpp"

namespace GuiSample {
namespace {

using Glimra::LayoutBuilder;
using Glimra::LayoutElement;

const Korvel::Core::TypeDescriptor& activated()
{
    return Glimra::MorphActivatedEvent::staticTypeDescriptor();
}

void expand(LayoutElement& element)
{
    element.flags |= LayoutElement::fill;
}

// In the main column only the split gets this weight, next to a menu bar and a spacer that merely
// fill.
void expandWithWeight(LayoutElement& element)
{
    element.flags |= LayoutElement::fill;
    element.weight = 1.0f;
}

// The action keeps the pointer, not a copy of the text, so `line` must live as long as the action.
// The string literals passed here live for the whole program.
Glimra::MorphAction printLine(const char* line)
{
    return [line](Glimra::MorphEvent&) {
        Core::Stream& out = Core::standardOutputStream();
        out.writeAll(line, std::char_traits<char>::length(line));
        out.newLine();
    };
}

void addMenus(GuiSampleWindow& window)
{
    Core::SharedPointer<Glimra::Menu> file = window.menuBar->addMenu("File");
    file->addItem("New")->setAction(printLine("TODO: File new"), activated());
    file->addItem("Open")->setAction(printLine("TODO: File open"), activated());
    file->addSeparator();
    // Closing the world's window ends the main loop once no window is open.
    Glimra::WorldMorph* world = window.world.get();
    // A plain pointer, because a shared one would let a menu item inside the world keep that world
    // alive.
    file->addItem("Exit")->setAction([world](Glimra::MorphEvent&) { world->removeFromOwner(); }, activated());

    Core::SharedPointer<Glimra::Menu> help = window.menuBar->addMenu("Help");
    help->addItem("About")->setAction(printLine("TODO: Help about"), activated());
}

} // namespace

// If the window cannot be created, the result has an empty `world` and no widgets were made, so a
// caller must test `world` before using anything else.
GuiSampleWindow buildGuiSampleWindow(const Core::SharedPointer<WindowSystem::WindowSystem>& windowSystem)
{
    GuiSampleWindow window;
    window.world = Glimra::createGlimraWindow(windowSystem, "Test Glimra", {640, 480});
    if (!window.world)
        return window;
    window.menuBar = Glimra::MenuBar::create();
    window.spacer = Glimra::Spacer::create();
    window.panel = Glimra::BorderedMorph::create();
    window.list = Glimra::ListMorph::create();
    window.label = Glimra::Label::create();
    window.button = Glimra::Button::create();
    window.textField = Glimra::TextField::create();
    window.textArea = Glimra::TextArea::create();

    // Needs both the world and the menu bar, so it can't run before they are set.
    addMenus(window);
    window.panel->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    window.panel->setBorderColor({0.0f, 0.0f, 0.0f, 1.0f});
    window.label->setText("Hello World");
    window.button->setLabel("Button");
    Glimra::ListMorph* list = window.list.get();
    window.button->setAction([list](Glimra::MorphEvent&) { list->addItem("Extra item"); }, activated());
    for (const char* item : {"First", "Second", "Third"})
        window.list->addItem(item);

    // The nested builders reach the local `window` by reference and may run only while it exists.
    window.world->buildLayout([&window](LayoutBuilder& content) {
        content.column([&window](LayoutBuilder& column) {
            column.addMorph(window.menuBar, expand);
            column.horizontalSplit(
                [&window](LayoutBuilder& split) {
                    split.verticalSplit([&window](LayoutBuilder& left) {
                        left.addMorph(window.panel);
                        left.addMorph(window.label);
                        left.addMorph(window.button);
                        left.addMorph(window.list);
                    });
                    split.verticalSplit([&window](LayoutBuilder& right) {
                        right.addMorph(window.textField);
                        right.addMorph(window.textArea);
                    });
                },
                expandWithWeight);
            column.addMorph(window.spacer, expand);
        });
    });
    window.world->setOpened(true);
    // Laying out here gives the widgets their bounds before the caller gets them, without waiting
    // for the main loop.
    window.world->layout();
    return window;
}

// Returns 1 when there is no window system or no window, and otherwise whatever the main loop
// returns.
int runGuiSample()
{
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem =
        WindowSystem::WindowSystemRegistry::instance().createDefaultWindowSystem();
    if (!windowSystem)
        return 1;
    // Twenty frames a second, or 50 ms for each.
    windowSystem->setTargetFrameRate(20);
    // Held in a local until the loop returns, so the widgets live as long as events can reach
    // them.
    GuiSampleWindow window = buildGuiSampleWindow(windowSystem);
    if (!window.world)
        return 1;
    return windowSystem->runMainLoop();
}

} // namespace GuiSample
