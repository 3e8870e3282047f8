// The 3D sample as the program opens it, in a real window on the display (skipped without one)
// on the software renderer: the first frame as recorded, the timing text, the mouse steering
// the camera, a resize and closing.
#include "Render3DSample.hpp"
#include "SceneRayCast.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Render3DSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Sdl::Rgb;
using Snapshot = Sdl::WindowPicture;

const std::string recordedPicture = std::string(RENDER3D_SAMPLE_TEST_DIRECTORY) + "/Render3DSampleWindow.png";

// The three timing lines, whose numbers differ from run to run.
bool inTimingText(int x, int y)
{
    // Window and scene share their top left corner, so the same coordinates serve for both. The
    // lower bounds are inclusive and the upper ones exclusive: rows 26 to 79.
    return x < 260 && y >= 26 && y < 80;
}

// Opens a fresh program for each test and compares its window with a ray cast of the same scene
// from the program's current camera.
class Render3DSampleWindowTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // A skip in the base class's SetUp only returns from that function, so it has to be asked
        // for here before the system is used.
        if (IsSkipped())
            return;
        system->setTargetFrameRate(60);
        program = Render3DSampleProgram::open(*system);
        ASSERT_TRUE(program);
        renderer = dynamic_cast<Sdl::SdlCanvasRenderer*>(program->canvasRenderer().get());
        ASSERT_NE(renderer, nullptr) << "the software road draws through the SDL canvas renderer";
        windowId = SDL_GetWindowID(static_cast<Sdl::SdlWindow&>(*program->window()).sdlWindow());
    }

    // Ends the program while the base fixture still exists. After a skipped SetUp the pointer is
    // empty and this does nothing.
    void TearDown() override { program.reset(); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            system->frameStep();
    }

    // The assertion leaves only this helper; the test itself goes on after a failed push.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    Snapshot snapshot() const { return Sdl::readRendererPicture(renderer->sdlRenderer()); }

    // Pixels of the window that the ray cast knows and that differ from it by more than 3.
    int unlikeTheRayCast(const Snapshot& shot) const
    {
        int differing = 0;
        // Every third pixel both ways gives 214 x 160 points, enough to find a misplaced edge at a
        // fraction of the ray casts.
        for (int y = 0; y < int(sceneHeight); y += 3)
            for (int x = 0; x < int(sceneWidth); x += 3) {
                if (inTimingText(x, y))
                    continue;
                // An empty result means the ray cast has no answer for this pixel, which then
                // counts as neither alike nor different.
                const auto expected = Testing::expectedPixel(program->camera(), x, y);
                if (!expected)
                    continue;
                // The sky is the render pass's clear colour, 0.25 linear, which is about 137 as an
                // sRGB byte.
                const int grey = expected->sky ? Testing::srgbByte(0.25f) : expected->grey;
                differing += Sdl::largestChannelDifference(shot.at(x, y), {grey, grey, grey}) > 3;
            }
        return differing;
    }

    std::unique_ptr<Render3DSampleProgram> program;
    Sdl::SdlCanvasRenderer* renderer = nullptr;
    Uint32 windowId = 0;
};

TEST_F(Render3DSampleWindowTest, TheWindowShowsTheSceneAndThreeTimingLines)
{
    frames(2);
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    EXPECT_EQ(unlikeTheRayCast(shot), 0);
    // The scene is grey, with red equal to green, so a pixel with high green and low red can only
    // come from the text.
    int green = 0;
    for (int y = 26; y < 80; ++y)
        for (int x = 0; x < 260; ++x)
            green += shot.at(x, y).g > 128 && shot.at(x, y).r < 100;
    EXPECT_GT(green, 150) << "the timing text";
    EXPECT_GT(program->renderingTime(), 0.0f);
}

TEST_F(Render3DSampleWindowTest, TheFirstFrameLooksAsRecorded)
{
    frames(2);
    const Snapshot shot = snapshot();
    // A false result stands for a picture that was recorded instead of compared, so the test
    // reports a skip rather than a pass.
    if (!Sdl::expectLooksAsRecorded(shot, recordedPicture, inTimingText))
        GTEST_SKIP() << "recorded " << recordedPicture;
}

TEST_F(Render3DSampleWindowTest, DraggingAndTheWheelMoveTheCameraAtTheNextTick)
{
    // Both events are queued before any frame runs, the drag first. The wheel still moves along
    // the unrotated orientation, as the drag changes only the angles until the next update.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = windowId;
    motion.motion.state = SDL_BUTTON_LMASK;
    motion.motion.xrel = -40;
    motion.motion.yrel = 30;
    push(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = windowId;
    wheel.wheel.y = -10;
    push(wheel);
    frames(2);
    EXPECT_NEAR(program->camera().angles.x, -0.3f, 1e-5f);
    EXPECT_NEAR(program->camera().angles.y, 0.4f, 1e-5f);
    // 3 + 10 * 0.1 along the unrotated Z axis. Along the newly turned orientation it would be
    // about 3.88.
    EXPECT_NEAR(program->camera().position.z, 4.0f, 1e-5f) << "moved back along the orientation of the last tick";
    EXPECT_EQ(unlikeTheRayCast(snapshot()), 0) << "the picture follows the camera";
}

TEST_F(Render3DSampleWindowTest, AResizedWindowKeepsTheSceneAtItsOriginAndClosingEndsTheLoop)
{
    SDL_SetWindowSize(static_cast<Sdl::SdlWindow&>(*program->window()).sdlWindow(), 800, 600);
    frames(4);
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    EXPECT_EQ(unlikeTheRayCast(shot), 0);
    // One point to the right of the 640 x 480 scene, one below it and the window's last pixel: the
    // scene is not stretched to the new size.
    for (const auto& [x, y] : {std::pair{700, 100}, std::pair{100, 550}, std::pair{799, 599}}) {
        const Rgb p = shot.at(x, y);
        EXPECT_EQ(p.r + p.g + p.b, 0) << x << ", " << y << ": the canvas's clear colour";
    }

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = windowId;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    push(close);
    // A single frame must be enough to deliver the event and close the window.
    frames(1);
    EXPECT_EQ(system->openWindowCount(), 0u);
}

} // namespace
} // namespace Render3DSample
