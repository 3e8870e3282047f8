// The GUI sample's window as the program opens it when the GPU driver is there: drawn through
// the driver library (on lavapipe where there is no GPU) into a window on the display, read
// back from the X server and compared with the software renderer's picture of the same window,
// recorded beside the tests. Then the program itself, started from another folder.
#include "GuiSampleRecordedWindow.hpp"
#include "GuiSampleWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/ProgramWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

namespace GuiSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Sdl::WindowPicture;

// Pixels of a unlike every pixel of b within one pixel of the same place, by more than 40 in
// some channel. The GPU and the software canvas put the one-pixel frames of rectangles that end
// between pixels on neighbouring pixels, and glyphs at exact pen positions or at whole pixels;
// a widget that moves or changes colour differs in far more places.
std::uint64_t differingPixels(const WindowPicture& a, const WindowPicture& b)
{
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return ~std::uint64_t{0};
    std::uint64_t differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    if (x + dx < 0 || x + dx >= a.width || y + dy < 0 || y + dy >= a.height)
                        continue;
                    near = Sdl::largestChannelDifference(a.at(x, y), b.at(x + dx, y + dy)) <= 40;
                }
            differing += !near;
        }
    return differing;
}

// At most 0.7 % of the window: what the two renderers' rules for frames and glyphs account for
// (about 0.4 % on lavapipe).
bool sameWindow(std::uint64_t differing)
{
    return differing <= 640 * 480 * 7 / 1000;
}

class GuiSampleGpuTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        system->setTargetFrameRate(20);
        window = buildGuiSampleWindow(system);
        ASSERT_TRUE(window.world) << "the GPU driver gives the window a device and a canvas renderer";
        ASSERT_EQ(dynamic_cast<Sdl::SdlCanvasRenderer*>(window.world->canvasRenderer().get()), nullptr)
            << "the GPU driver is preferred to the software renderer";
        sdlWindow = static_cast<Sdl::SdlWindow&>(*window.world->window()).sdlWindow();
    }
    void TearDown() override
    {
        if (window.world && window.world->window())
            if (const auto device = window.world->window()->getDevice())
                device->finishExecution();
        window = {};
    }

    GuiSampleWindow window;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(GuiSampleGpuTest, TheWindowShowsWhatTheSoftwareRendererDrawsOfIt)
{
    const WindowPicture recorded = Sdl::readRecordedPicture(recordedWindowPicture);
    ASSERT_EQ(recorded.width, 640) << "the recorded picture beside the tests";
    // Presentation runs on its own and a busy display shows it late: the world is drawn again
    // until the window shows it, for five seconds at most.
    Sdl::moveToScreenCorner(sdlWindow);
    WindowPicture shown;
    std::uint64_t differing = ~std::uint64_t{0};
    for (int attempt = 0; attempt < 50 && !sameWindow(differing); ++attempt) {
        SDL_RaiseWindow(sdlWindow);
        system->frameStep();
        window.world->redraw();
        window.world->window()->getDevice()->finishExecution();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = Sdl::readXWindowPicture(sdlWindow);
        differing = differingPixels(shown, recorded);
    }
    EXPECT_TRUE(sameWindow(differing)) << differing << " pixels differ";
    if (!sameWindow(differing))
        Sdl::writePngPicture(shown, "GuiSampleWindow.gpu.png");
}

// Started from a folder without resources, as a user may start it, the program finds the build's
// fonts beside its file: the window shows its menus and labels as recorded, and closing it ends
// the program with 0.
TEST(GuiSampleProgram, StartedFromAnotherFolderItShowsItsTextAndEndsWithItsWindow)
{
    const KorvelTest::TemporaryFolder folder;
    Sdl::ProgramWindow program(GUI_SAMPLE_PROGRAM, folder.path().string(), folder.file("output.txt"));
    if (!program.hasDisplay())
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(program.waitForWindow(640, 480)) << program.output();
    const WindowPicture recorded = Sdl::readRecordedPicture(recordedWindowPicture);
    WindowPicture shown;
    std::uint64_t differing = ~std::uint64_t{0};
    for (int attempt = 0; attempt < 10 && !sameWindow(differing); ++attempt) {
        shown = program.picture();
        differing = differingPixels(shown, recorded);
    }
    EXPECT_TRUE(sameWindow(differing)) << differing << " pixels differ";
    if (!sameWindow(differing))
        Sdl::writePngPicture(shown, "GuiSampleWindow.program.png");
    EXPECT_EQ(program.close(), 0);
    EXPECT_EQ(program.output(), "") << "nothing missing, nothing to report";
}

} // namespace
} // namespace GuiSample
