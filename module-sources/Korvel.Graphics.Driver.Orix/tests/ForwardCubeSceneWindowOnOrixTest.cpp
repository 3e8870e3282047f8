// The cube scene on the engine's whole road in a real window (skipped without a display), on the
// GPU driver over the real driver library: the registry's choices give the engine the Orix
// device and the forward pipeline, the view's swap chain presents into the window, and the
// window shows the lit square with the statistics overlay drawn by the driver's 2D renderer, also
// after the camera has moved back from nearer the box. Other programs' windows on the same display
// may cover it for a while, so the window is raised and read again on later ticks until it shows
// the picture.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/CubeSceneApplication.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Always, ...) would stand for names in the headers above.
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

namespace Forward = Brevon::Forward;
namespace Sdl = WindowSystem::SDL2;

struct Rgb {
    int r, g, b;
};

bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The centre of the front face, as the offscreen frames of the same scene show it.
constexpr Rgb litSquareCentre{155, 155, 77};
constexpr int tolerance = 6;

class CubeApplication : public Forward::Testing::CubeSceneApplication {
    KORVEL_CLASS(CubeApplication, Forward::Testing::CubeSceneApplication)

public:
    // The first frames are drawn from nearer the box, so the picture taken from the usual place
    // shows the box only when each frame starts from a cleared depth buffer (a nearer depth of
    // an earlier frame would hide it under the reversed test).
    void onTick(const WindowSystem::TickEvent& tick) override
    {
        camera->setPosition(0.0f, 0.0f, ticks < nearerTicks ? 1.5f : 3.0f);
        Forward::Testing::CubeSceneApplication::onTick(tick);
    }

    bool snapshot(Brevon::Runtime::ViewWindow& window) override
    {
        SDL_Window* handle = static_cast<Sdl::SdlWindow&>(*window.window()).sdlWindow();
        const std::vector<std::uint32_t> pixels = Sdl::readXWindowPixels(handle, 640, 480);
        if (!pixels.empty()) {
            const auto read = [&pixels](int x, int y) {
                const std::uint32_t pixel = pixels[std::size_t(y) * 640 + std::size_t(x)];
                return Rgb{int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
            };
            centre = read(320, 240);
            corner = read(8, 472);
            // The statistics text (green) in the top-left corner, drawn after tone mapping.
            textPixels = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 320; ++x) {
                    const Rgb p = read(x, y);
                    textPixels += p.g > 150 && p.r < 200 && p.b < 200;
                }
        }
        ++attempts;
        // Up to one and a half seconds of frames before the application's tick limit.
        if ((near(centre, litSquareCentre, tolerance) && textPixels > 20) || attempts == 90)
            return true;
        Sdl::raiseXWindow(handle);
        return false;
    }

    static constexpr int nearerTicks = 2;
    int attempts = 0;
    Rgb centre{-1, -1, -1};
    Rgb corner{-1, -1, -1};
    int textPixels = 0;
};

TEST(ForwardCubeSceneWindowOnOrix, TheWindowShowsTheLitSquareAfterTheCameraMovedBack)
{
    setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
    setenv("ORIX_DEBUG", "1", 1);
    if (!Sdl::openWindowSystem("x11"))
        GTEST_SKIP() << "no display: " << SDL_GetError();
    Testing::CapturedDescriptorTwo captured;
    {
        auto application = Core::makeSharedObject<CubeApplication>();
        ASSERT_TRUE(application->run(0, nullptr));
        ASSERT_FALSE(application->engine->getDevice()->isSoftRenderer()) << "the engine runs on the GPU driver";
        ASSERT_TRUE(application->openMainView());
        ASSERT_TRUE(
            dynamic_cast<Forward::ForwardSceneRenderingPipeline*>(application->getSceneRenderingPipeline().get()));
        EXPECT_EQ(application->runAndShutdown(), 0u);
        EXPECT_LT(application->ticks, Forward::Testing::CubeSceneApplication::tickLimit) << "the window did not close";

        EXPECT_EQ(application->renderedObjects, 1u);
        const Rgb centre = application->centre;
        EXPECT_TRUE(near(centre, litSquareCentre, tolerance))
            << "centre " << centre.r << ", " << centre.g << ", " << centre.b << " after " << application->attempts
            << " reads";
        EXPECT_LE(application->corner.r + application->corner.g + application->corner.b, 6) << "the background";
        EXPECT_GT(application->textPixels, 20) << "the overlay";
    }
    const std::string errors = captured.text();
    EXPECT_EQ(errors.find("validation error"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
