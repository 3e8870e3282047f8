// The 2D sample as the program opens it, in a real window on the display (skipped without one)
// on the software renderer: the frame at time 0 as recorded, the pointer changing the
// rectangle's colour, a window twice as high, and closing.
#include "Render2DSample.hpp"

#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"
#include "Korvel.Graphics.Core.PNG/testing/PngTestSupport.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Render2DSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;

struct Rgb {
    int r, g, b;
};

struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels.at(std::size_t(y) * std::size_t(width) + std::size_t(x)); }
};

const std::string recordedPicture = std::string(RENDER2D_SAMPLE_TEST_DIRECTORY) + "/Render2DSampleWindow.png";

// The two timing lines, whose rendering time differs from run to run.
bool inTimingText(int x, int y)
{
    return x < 330 && y >= 28 && y < 92;
}

void writePicture(const Snapshot& shot, const std::string& path)
{
    PngPicture picture;
    picture.width = std::uint32_t(shot.width);
    picture.height = std::uint32_t(shot.height);
    picture.colorType = PNG_COLOR_TYPE_RGB;
    for (const Rgb& p : shot.pixels)
        picture.rows.insert(picture.rows.end(), {std::uint8_t(p.r), std::uint8_t(p.g), std::uint8_t(p.b)});
    const std::vector<std::uint8_t> bytes = encodePng(picture);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int difference(Rgb a, Rgb b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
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

    Snapshot snapshot() const
    {
        Snapshot shot;
        SDL_GetRendererOutputSize(renderer->sdlRenderer(), &shot.width, &shot.height);
        std::vector<std::uint32_t> argb(std::size_t(shot.width) * std::size_t(shot.height));
        const SDL_Rect all{0, 0, shot.width, shot.height};
        if (SDL_RenderReadPixels(renderer->sdlRenderer(), &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), shot.width * 4))
            ADD_FAILURE() << SDL_GetError();
        for (std::uint32_t pixel : argb)
            shot.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
        return shot;
    }

    void movePointerTo(int x, int y)
    {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = SDL_GetWindowID(sdlWindow);
        motion.motion.x = x;
        motion.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&motion), 1) << SDL_GetError();
        frameAtTimeZero();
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
    if (const char* update = std::getenv("KORVEL_UPDATE_SCREENSHOTS"); update && *update == '1') {
        writePicture(shot, recordedPicture);
        GTEST_SKIP() << "recorded " << recordedPicture;
    }
    const Core::SharedPointer<Korvel::Graphics::Raster::Form> recorded =
        Korvel::Graphics::PNG::PngImageReadWriter().readFormFromFileNamed(
            Basl::String::fromCString(recordedPicture.c_str()));
    ASSERT_TRUE(recorded) << recordedPicture;
    ASSERT_EQ(recorded->pixelFormat, Korvel::Graphics::Raster::PixelFormat::R8G8B8_UNORM_SRGB);
    ASSERT_EQ(recorded->extent.x, shot.width);
    ASSERT_EQ(recorded->extent.y, shot.height);
    int differing = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (inTimingText(x, y))
                continue;
            const std::uint8_t* expected = recorded->row(y) + 3 * x;
            differing += difference(shot.at(x, y), {expected[0], expected[1], expected[2]}) > 24;
        }
    const int allowed = shot.width * shot.height / 1000;
    if (differing > allowed)
        writePicture(shot, "Render2DSampleWindow.actual.png");
    EXPECT_LE(differing, allowed) << "pixels unlike " << recordedPicture
                                  << "; what the window showed is Render2DSampleWindow.actual.png in the build folder";
}

TEST_F(Render2DSampleWindowTest, TheShapesLieWhereTheTransformsPutThem)
{
    const Snapshot shot = snapshot();
    const Rgb background = shot.at(600, 450);
    EXPECT_LT(difference(background, {170, 170, 170}), 40) << "the clear colour";
    EXPECT_TRUE(isRed(shot.at(250, 100))) << "the rectangle, at (75, 5)-(275, 105)";
    const Rgb border = shot.at(274, 60);
    EXPECT_LT(border.r + border.g + border.b, 60) << "its black border";
    EXPECT_TRUE(isRed(shot.at(150, 296))) << "the triangle's red corner";
    EXPECT_GT(shot.at(340, 70).b, 150) << "to its blue apex";
}

TEST_F(Render2DSampleWindowTest, ThePointerOverTheRectangleTurnsItCyan)
{
    EXPECT_TRUE(isRed(snapshot().at(250, 100)));
    movePointerTo(250, 100);
    EXPECT_TRUE(isCyan(snapshot().at(250, 100)));
    movePointerTo(400, 400);
    EXPECT_TRUE(isRed(snapshot().at(250, 100)));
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
