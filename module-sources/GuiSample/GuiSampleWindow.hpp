// The GUI sample's window: a menu bar (File: New, Open, Exit; Help: About), a red panel, a
// label, a button that adds rows to a list, a text field and a text area in split panes, and a
// spacer at the bottom, laid out as a column.
#pragma once

#include "Glimra/BorderedMorph.hpp"
#include "Glimra/Button.hpp"
#include "Glimra/Label.hpp"
#include "Glimra/ListMorph.hpp"
#include "Glimra/MenuBar.hpp"
#include "Glimra/Spacer.hpp"
#include "Glimra/TextArea.hpp"
#include "Glimra/TextField.hpp"
#include "Glimra/WorldMorph.hpp"

namespace GuiSample {

namespace Core = Korvel::Core;
namespace WindowSystem = Korvel::Graphics::WindowSystem;

struct GuiSampleWindow {
    Core::SharedPointer<Glimra::WorldMorph> world;
    Core::SharedPointer<Glimra::MenuBar> menuBar;
    Core::SharedPointer<Glimra::Spacer> spacer;
    Core::SharedPointer<Glimra::BorderedMorph> panel;
    Core::SharedPointer<Glimra::ListMorph> list;
    Core::SharedPointer<Glimra::Label> label;
    Core::SharedPointer<Glimra::Button> button;
    Core::SharedPointer<Glimra::TextField> textField;
    Core::SharedPointer<Glimra::TextArea> textArea;
};

// The window titled "Test Glimra", 640 x 480, opened and laid out; world is empty when the
// window cannot be made.
GuiSampleWindow buildGuiSampleWindow(const Core::SharedPointer<WindowSystem::WindowSystem>& windowSystem);

// The program: the best window system at 20 frames per second, the window, and the main loop
// until the window is closed; answers the loop's result, 1 when there is no window.
int runGuiSample();

} // namespace GuiSample
