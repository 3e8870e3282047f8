// The pool scene demo as a user starts it, from a folder without resources: the program finds
// the build's textures and fonts beside its file, so its window shows the sky, the tiled deck and
// the timing text (not a white sky over a checkerboard, without text), and closing the window
// ends it with 0.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/ProgramWindow.hpp"

#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

struct Counts {
    int sky = 0;
    int tiles = 0;
    int text = 0;
};

// Sky-blue pixels of the upper half below the text, teal pixels of the deck at the bottom, and
// green text pixels in the top-left corner.
Counts countsOf(const Sdl::WindowPicture& picture)
{
    Counts counts;
    if (picture.width != 640 || picture.height != 480)
        return counts;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const Sdl::Rgb p = picture.at(x, y);
            if (y >= 80 && y < 200)
                counts.sky += p.b > p.r + 20;
            else if (y >= 400)
                counts.tiles += p.g > p.r + 20;
            else if (y < 60 && x < 240)
                counts.text += p.g > 150 && p.r < 150 && p.b < 150;
        }
    return counts;
}

TEST(PoolSceneProgram, StartedFromAnotherFolderItShowsItsTexturesAndTextAndEndsWithItsWindow)
{
    const KorvelTest::TemporaryFolder folder;
    Sdl::ProgramWindow program(POOL_SCENE_PROGRAM, folder.path().string(), folder.file("output.txt"));
    if (!program.hasDisplay())
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(program.waitForWindow(640, 480)) << program.output();
    // Most of each area (the grout between the tiles is grey), against none with the white sky
    // and the checker texture.
    auto shows = [](const Counts& c) { return c.sky > 640 * 120 / 2 && c.tiles > 640 * 80 / 2 && c.text > 50; };
    Sdl::WindowPicture shown;
    Counts counts;
    for (int attempt = 0; attempt < 10 && !shows(counts); ++attempt) {
        shown = program.picture();
        counts = countsOf(shown);
    }
    EXPECT_TRUE(shows(counts)) << counts.sky << " sky, " << counts.tiles << " tile, " << counts.text << " text pixels";
    if (!shows(counts))
        Sdl::writePngPicture(shown, "PoolScene.program.png");
    EXPECT_EQ(program.close(), 0);
    EXPECT_EQ(program.output(), "") << "nothing missing, nothing to report";
}

} // namespace
