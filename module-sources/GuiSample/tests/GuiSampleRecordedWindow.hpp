// The recorded picture of the window as the program opens it, which the window tests of both
// renderers compare with. KORVEL_UPDATE_SCREENSHOTS=1 records it again from what the window shows.
#pragma once

#include <string>

namespace GuiSample {

inline const std::string recordedWindowPicture = std::string(GUI_SAMPLE_TEST_DIRECTORY) + "/GuiSampleWindow.png";

} // namespace GuiSample
