// The 2D sample as the program opens it, in a real window on the display (skipped without one)
// on the software renderer: the frame at time 0 as recorded, the pointer changing the
// rectangle's colour, a window twice as high, and closing.
#include "Render2DSample.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Render2DSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Sdl::Rgb;
using Snapshot = Sdl::WindowPicture;

const std::string recordedPicture = std::string(RENDER2D_SAMPLE_TEST_DIRECTORY) + "/Render2DSampleWindow.png";

// The two timing lines, whose rendering time differs from run to run.
bool inTimingText(int x, int y)
{
    return x < 330 && y >= 28 && y < 92;
}

bool isRed(Rgb p)
{
    return p.r > p.g + 80 && p.r > p.b + 80;
}

bool isCyan(Rgb p)
{
    return p.g > p.r + 80 && p.b > p.r + 80;
}

class Render2DSampleWindowTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        system->setTargetFrameRate(60);
        program = Render2DSampleProgram::open(*system);
        ASSERT_TRUE(program);
        renderer = dynamic_cast<Sdl::SdlCanvasRenderer*>(program->canvasRenderer().get());
        ASSERT_NE(renderer, nullptr) << "the software road draws through the SDL canvas renderer";
        sdlWindow = static_cast<Sdl::SdlWindow&>(*program->window()).sdlWindow();
        frameAtTimeZero();
    }

    void TearDown() override { program.reset(); }

    // The window's events, then a tick at time 0, so that the picture does not depend on when
    // the test runs.
    void frameAtTimeZero()
    {
        system->pollEvents();
        program->tick(WindowSystem::TickEvent());
    }

    Snapshot snapshot() const { return Sdl::readRendererPicture(renderer->sdlRenderer()); }

    // The display's own pointer moves (a pushed event could be overtaken by the motion the X
    // server reports for it); frames at time 0 are drawn until the rectangle's pixel answers
    // `shown`, for five seconds at most. The window is raised and the pointer moved again each
    // time, since another program's window may have opened over the point meanwhile.
    bool movePointerTo(int x, int y, bool (*shown)(Rgb))
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            SDL_RaiseWindow(sdlWindow);
            SDL_WarpMouseInWindow(sdlWindow, x, y);
            frameAtTimeZero();
            if (shown(snapshot().at(250, 100)))
                return true;
            SDL_Delay(100);
        }
        return false;
    }

    std::unique_ptr<Render2DSampleProgram> program;
    Sdl::SdlCanvasRenderer* renderer = nullptr;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(Render2DSampleWindowTest, TheFrameAtTimeZeroLooksAsRecorded)
{
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    if (!Sdl::expectLooksAsRecorded(shot, recordedPicture, inTimingText))
        GTEST_SKIP() << "recorded " << recordedPicture;
}

TEST_F(Render2DSampleWindowTest, TheShapesLieWhereTheTransformsPutThem)
{
    const Snapshot shot = snapshot();
    const Rgb background = shot.at(600, 450);
    EXPECT_LT(Sdl::largestChannelDifference(background, {170, 170, 170}), 40) << "the clear colour";
    EXPECT_TRUE(isRed(shot.at(250, 100))) << "the rectangle, at (75, 5)-(275, 105)";
    const Rgb border = shot.at(274, 60);
    EXPECT_LT(border.r + border.g + border.b, 60) << "its black border";
    EXPECT_TRUE(isRed(shot.at(150, 296))) << "the triangle's red corner";
    EXPECT_GT(shot.at(340, 70).b, 150) << "to its blue apex";
}

TEST_F(Render2DSampleWindowTest, ThePointerOverTheRectangleTurnsItCyan)
{
    EXPECT_TRUE(movePointerTo(400, 400, isRed));
    EXPECT_TRUE(movePointerTo(250, 100, isCyan)) << "over the rectangle";
    EXPECT_TRUE(movePointerTo(400, 400, isRed)) << "off it again";
}

TEST_F(Render2DSampleWindowTest, AWindowTwiceAsHighDrawsEverythingTwiceAsLargeAndClosingEndsTheLoop)
{
    SDL_SetWindowSize(sdlWindow, 1280, 960);
    frameAtTimeZero();
    frameAtTimeZero();
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(isRed(shot.at(500, 200)));
    // The software canvas strokes borders one pixel wide, whatever their width.
    int dark = 0;
    for (int x = 544; x < 556; ++x)
        dark += shot.at(x, 120).r + shot.at(x, 120).g + shot.at(x, 120).b < 60;
    EXPECT_GE(dark, 1) << "the border at the rectangle's right edge, x = 550";
    EXPECT_TRUE(isRed(shot.at(300, 590))) << "the triangle's red corner, at (280, 600)";

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = SDL_GetWindowID(sdlWindow);
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    system->pollEvents();
    EXPECT_EQ(system->openWindowCount(), 0u);
}

} // namespace
} // namespace Render2DSample
