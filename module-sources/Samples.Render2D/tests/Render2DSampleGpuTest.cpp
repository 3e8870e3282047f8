// The 2D sample as the program opens it when the GPU driver is there: drawn through the driver
// library (on lavapipe where there is no GPU) into a window on the display and read back from
// the X server. The GPU canvas draws the border at its width, 4 pixels.
#include "Render2DSample.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace Render2DSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Sdl::Rgb;

bool isRed(Rgb p)
{
    return p.r > p.g + 80 && p.r > p.b + 80;
}

bool isCyan(Rgb p)
{
    return p.g > p.r + 80 && p.b > p.r + 80;
}

bool isDark(Rgb p)
{
    return p.r + p.g + p.b < 60;
}

class Render2DSampleGpuTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        system->setTargetFrameRate(60);
        program = Render2DSampleProgram::open(*system);
        ASSERT_TRUE(program) << "the GPU driver gives the window a device and a canvas renderer";
        ASSERT_EQ(dynamic_cast<Sdl::SdlCanvasRenderer*>(program->canvasRenderer().get()), nullptr)
            << "the GPU driver is preferred to the software renderer";
        sdlWindow = static_cast<Sdl::SdlWindow&>(*program->window()).sdlWindow();
        Sdl::moveToScreenCorner(sdlWindow);
    }

    void TearDown() override
    {
        if (program)
            if (const auto device = program->window()->getDevice())
                device->finishExecution();
        program.reset();
    }

    // Presentation runs on its own and a busy display shows it late: the frame at time 0 is drawn
    // again until the window shows what `shown` accepts, for five seconds at most. The display's
    // own pointer is moved to `pointer` each time (a pushed event would be overtaken by the motion
    // the X server reports when the window opens under the pointer, and another program's window
    // may open over the point meanwhile).
    Sdl::WindowPicture frameShowing(Math::Int2 pointer, const std::function<bool(const Sdl::WindowPicture&)>& shown)
    {
        Sdl::WindowPicture picture;
        for (int attempt = 0; attempt < 50; ++attempt) {
            SDL_RaiseWindow(sdlWindow);
            SDL_WarpMouseInWindow(sdlWindow, pointer.x, pointer.y);
            system->pollEvents();
            program->tick(WindowSystem::TickEvent());
            program->window()->getDevice()->finishExecution();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            picture = Sdl::readXWindowPicture(sdlWindow);
            if (picture.width == 640 && picture.height == 480 && shown(picture))
                break;
        }
        return picture;
    }

    std::unique_ptr<Render2DSampleProgram> program;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(Render2DSampleGpuTest, TheShapesAndTheWideBorderShowAndThePointerTurnsTheRectangleCyan)
{
    const Sdl::WindowPicture shot =
        frameShowing({600, 400}, [](const Sdl::WindowPicture& p) { return isRed(p.at(250, 100)); });
    ASSERT_EQ(shot.width, 640);
    EXPECT_TRUE(isRed(shot.at(250, 100))) << "the rectangle, at (75, 5)-(275, 105)";
    EXPECT_TRUE(isRed(shot.at(150, 296))) << "the triangle's red corner";
    // Below the timing text, whose second line reaches past x = 340 when a frame takes 100 ms or more
    // (as the first ones do in a sanitizer build).
    EXPECT_GT(shot.at(340, 100).b, 150) << "its blue apex";
    EXPECT_LT(Sdl::largestChannelDifference(shot.at(600, 450), {170, 170, 170}), 40) << "the clear colour";
    int darkColumns = 0;
    for (int x = 266; x < 282; ++x)
        darkColumns += isDark(shot.at(x, 60));
    EXPECT_GE(darkColumns, 3) << "the border, 4 pixels wide about x = 275";
    EXPECT_LE(darkColumns, 5);

    EXPECT_TRUE(isCyan(
        frameShowing({250, 100}, [](const Sdl::WindowPicture& p) { return isCyan(p.at(250, 100)); }).at(250, 100)));
}

} // namespace
} // namespace Render2DSample
