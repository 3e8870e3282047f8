// The game as the program opens it, in a real window on the display (skipped without one) drawn
// by the software renderer, with its sound on SDL's "dummy" output: what the window shows once
// everyone has landed, and what keys pushed as SDL events do.
#include "GameSample.hpp"

#include "Samples.Audio/SdlAudioDevice.hpp"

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

namespace GameSample {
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

// The recorded picture of the settled level. KORVEL_UPDATE_SCREENSHOTS=1 records it again.
const std::string recordedPicture = std::string(GAME_SAMPLE_TEST_DIRECTORY) + "/GameSampleWindow.png";

// Where the overlay writes the update and rendering times, which differ from run to run.
bool inTimingText(int x, int y)
{
    return x < 260 && y >= 26 && y < 66;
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

class GameSampleWindowTest : public Sdl::DisplayFixture {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        system->setTargetFrameRate(60);
        game = GameSampleProgram::open(*system);
        ASSERT_TRUE(game);
        renderer = dynamic_cast<Sdl::SdlCanvasRenderer*>(game->canvasRenderer().get());
        ASSERT_NE(renderer, nullptr) << "the software road draws through the SDL canvas renderer";
        windowId = SDL_GetWindowID(static_cast<Sdl::SdlWindow&>(*game->window()).sdlWindow());
        // Two seconds of play in one tick: everyone lands. Then the window's own frames.
        WindowSystem::TickEvent settle;
        settle.step = 1000000 / 60;
        settle.stepCount = 120;
        game->tick(settle);
        frames(3);
    }

    void TearDown() override
    {
        game.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            system->frameStep();
    }

    void key(Uint32 type, SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        frames(1);
    }

    // What the window shows after one more frame of the settled world (no steps).
    Snapshot snapshot()
    {
        game->tick(WindowSystem::TickEvent());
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

    std::unique_ptr<GameSampleProgram> game;
    Sdl::SdlCanvasRenderer* renderer = nullptr;
    Uint32 windowId = 0;
};

TEST_F(GameSampleWindowTest, TheSettledLevelShowsThePlayerTheEnemiesTheSceneryAndTheOverlay)
{
    const Snapshot shot = snapshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The camera keeps the player's centre at (0.3, 0.7) of the height.
    const Rgb player = shot.at(144, 336);
    const Rgb background = shot.at(600, 60);
    const Rgb floor = shot.at(144, 420);
    const Rgb ledge = shot.at(300, 220);
    const Rgb nearEnemy = shot.at(336, 144);
    const Rgb healthBar = shot.at(200, 27);
    EXPECT_GT(player.r, background.r + 40);
    EXPECT_LT(player.b + 40, player.r) << "yellowish";
    EXPECT_GT(floor.r, background.r + 5);
    EXPECT_LT(difference(floor, ledge), 4) << "the floor and the ledge are alike";
    EXPECT_GT(nearEnemy.r, nearEnemy.g + 60) << "the enemy on the ledge is red";
    EXPECT_GT(healthBar.r, 200);
    EXPECT_LT(healthBar.b, 40);
    int green = 0;
    for (int y = 26; y < 66; ++y)
        for (int x = 0; x < 260; ++x)
            green += shot.at(x, y).g > 128 && shot.at(x, y).r < 100;
    EXPECT_GT(green, 100) << "the timing text";
}

// Every pixel as recorded, but for the times, within a tolerance for edges that may round apart.
TEST_F(GameSampleWindowTest, TheSettledLevelLooksAsRecorded)
{
    const Snapshot shot = snapshot();
    if (const char* update = std::getenv("KORVEL_UPDATE_SCREENSHOTS"); update && *update == '1') {
        writePicture(shot, recordedPicture);
        GTEST_SKIP() << "recorded " << recordedPicture;
    }
    const Korvel::Core::SharedPointer<Korvel::Graphics::Raster::Form> recorded =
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
        writePicture(shot, "GameSampleWindow.actual.png");
    EXPECT_LE(differing, allowed) << "pixels unlike " << recordedPicture
                                  << "; what the window showed is GameSampleWindow.actual.png in the build folder";
}

TEST_F(GameSampleWindowTest, KeysRunAndShootAndEscapeClosesTheWindow)
{
    auto* audio = dynamic_cast<Samples::Audio::SdlAudioDevice*>(game->audioDevice().get());
    ASSERT_NE(audio, nullptr) << "the dummy output gives an SDL device";
    Player& player = *game->world().player();
    const float start = player.centre.x;
    key(SDL_KEYDOWN, SDLK_d);
    EXPECT_EQ(player.moveDirection, 1.0f);
    SDL_Delay(100);
    frames(2);
    key(SDL_KEYUP, SDLK_d);
    EXPECT_EQ(player.moveDirection, 0.0f);
    EXPECT_GT(player.centre.x, start);

    // The device stays paused until the program's road resumes it, so the shot waits in the
    // playing set.
    key(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_EQ(audio->playingCount(), 1u);
    EXPECT_EQ(game->world().entities().size(), 6u);

    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(system->openWindowCount(), 0u);
    EXPECT_TRUE(system->isQuitRequested());
}

} // namespace
} // namespace GameSample
