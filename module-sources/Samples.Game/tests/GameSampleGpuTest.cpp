// The game as the program opens it when the GPU driver is there: drawn through the driver
// library (on lavapipe where there is no GPU) into a window on the display, read back from the
// X server and compared with the software renderer's recorded picture of the settled level.
#include "GameSample.hpp"
#include "GameSampleRecordedWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace GameSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

class GameSampleGpuTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        system->setTargetFrameRate(60);
        game = GameSampleProgram::open(*system);
        ASSERT_TRUE(game) << "the GPU driver gives the window a device and a canvas renderer";
        ASSERT_EQ(dynamic_cast<Sdl::SdlCanvasRenderer*>(game->canvasRenderer().get()), nullptr)
            << "the GPU driver is preferred to the software renderer";
        sdlWindow = static_cast<Sdl::SdlWindow&>(*game->window()).sdlWindow();
        Sdl::moveToScreenCorner(sdlWindow);
        WindowSystem::TickEvent settle;
        settle.step = 1000000 / 60;
        settle.stepCount = 120;
        game->tick(settle);
    }

    void TearDown() override
    {
        if (game)
            if (const auto device = game->window()->getDevice())
                device->finishExecution();
        game.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    std::unique_ptr<GameSampleProgram> game;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(GameSampleGpuTest, TheSettledLevelShowsWhatTheSoftwareRendererDrawsOfIt)
{
    // Presentation runs on its own and a busy display shows it late: the frame is drawn again
    // until the window shows it, for five seconds at most.
    int differing = -1;
    Sdl::WindowPicture shown;
    for (int attempt = 0; attempt < 50; ++attempt) {
        SDL_RaiseWindow(sdlWindow);
        system->pollEvents();
        game->tick(WindowSystem::TickEvent());
        game->window()->getDevice()->finishExecution();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = Sdl::readXWindowPicture(sdlWindow);
        differing = Sdl::pixelsUnlikeRecorded(shown, recordedWindowPicture, 24, inTimingText);
        if (differing >= 0 && differing <= 640 * 480 / 1000)
            break;
    }
    EXPECT_GE(differing, 0) << "the recorded picture " << recordedWindowPicture;
    EXPECT_LE(differing, 640 * 480 / 1000);
    if (differing > 640 * 480 / 1000)
        Sdl::writePngPicture(shown, "GameSampleWindow.gpu.png");
}

} // namespace
} // namespace GameSample
