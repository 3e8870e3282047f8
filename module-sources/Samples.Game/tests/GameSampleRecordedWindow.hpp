// The software renderer's recorded picture of the settled level, which the window tests of both
// renderers compare with, and where its overlay writes the times that differ from run to run.
// KORVEL_UPDATE_SCREENSHOTS=1 records the picture again.
#pragma once

#include <string>

namespace GameSample {

inline const std::string recordedWindowPicture = std::string(GAME_SAMPLE_TEST_DIRECTORY) + "/GameSampleWindow.png";

inline bool inTimingText(int x, int y)
{
    return x < 260 && y >= 26 && y < 66;
}

} // namespace GameSample
