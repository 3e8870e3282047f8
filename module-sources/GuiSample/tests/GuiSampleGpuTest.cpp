// The GUI sample's window as the program opens it when the GPU driver is there: drawn through
// the driver library (on lavapipe where there is no GPU) into a window on the display, read
// back from the X server and compared with the software renderer's picture of the same window,
// recorded beside the tests.
#include "GuiSampleWindow.hpp"

#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace GuiSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
namespace Raster = Korvel::Graphics::Raster;

// Pixels as R, G, B bytes, rows tightly packed.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

Picture recordedPicture()
{
    const std::string path = std::string(GUI_SAMPLE_TEST_DIRECTORY) + "/GuiSampleWindow.png";
    const Core::SharedPointer<Raster::Form> form =
        Korvel::Graphics::PNG::PngImageReadWriter().readFormFromFileNamed(Basl::String::fromCString(path.c_str()));
    Picture picture;
    if (!form || form->pixelFormat != Raster::PixelFormat::R8G8B8_UNORM_SRGB)
        return picture;
    picture.width = form->extent.x;
    picture.height = form->extent.y;
    for (int y = 0; y < picture.height; ++y)
        picture.rgb.insert(picture.rgb.end(), form->row(y), form->row(y) + 3 * picture.width);
    return picture;
}

void writePpm(const Picture& picture, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), std::streamsize(picture.rgb.size()));
}

// Pixels of a unlike every pixel of b within one pixel of the same place, by more than 40 in
// some channel. The GPU and the software canvas put the one-pixel frames of rectangles that end
// between pixels on neighbouring pixels, and glyphs at exact pen positions or at whole pixels;
// a widget that moves or changes colour differs in far more places.
std::uint64_t differingPixels(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size())
        return ~std::uint64_t{0};
    auto at = [](const Picture& p, int x, int y) { return &p.rgb[(std::size_t(y) * std::size_t(p.width) + x) * 3]; };
    std::uint64_t differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    if (x + dx < 0 || x + dx >= a.width || y + dy < 0 || y + dy >= a.height)
                        continue;
                    const std::uint8_t* p = at(a, x, y);
                    const std::uint8_t* q = at(b, x + dx, y + dy);
                    near = std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])}) <= 40;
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

    // What the X server shows of the window.
    Picture screenshot() const
    {
        Picture picture;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11)
            return picture;
        SDL_GetWindowSize(sdlWindow, &picture.width, &picture.height);
        XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(picture.width),
            unsigned(picture.height), AllPlanes, ZPixmap);
        if (!image)
            return {};
        auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask != 0 && (mask & 1) == 0) {
                mask >>= 1;
                ++shift;
            }
            return std::uint8_t((pixel >> shift) & mask);
        };
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                picture.rgb.insert(
                    picture.rgb.end(), {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                           channel(pixel, image->blue_mask)});
            }
        XDestroyImage(image);
        return picture;
    }

    GuiSampleWindow window;
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(GuiSampleGpuTest, TheWindowShowsWhatTheSoftwareRendererDrawsOfIt)
{
    const Picture recorded = recordedPicture();
    ASSERT_EQ(recorded.width, 640) << "the recorded picture beside the tests";
    // Away from where other programs' windows open. Presentation runs on its own and a busy
    // display shows it late: the world is drawn again until the window shows it, for five
    // seconds at most.
    SDL_SetWindowPosition(sdlWindow, 600, 500);
    Picture shown;
    std::uint64_t differing = ~std::uint64_t{0};
    for (int attempt = 0; attempt < 50 && !sameWindow(differing); ++attempt) {
        SDL_RaiseWindow(sdlWindow);
        system->frameStep();
        window.world->redraw();
        window.world->window()->getDevice()->finishExecution();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = screenshot();
        differing = differingPixels(shown, recorded);
    }
    EXPECT_TRUE(sameWindow(differing)) << differing << " pixels differ";
    if (!sameWindow(differing))
        writePpm(shown, "GuiSampleWindow.gpu.ppm");
}

} // namespace
} // namespace GuiSample
