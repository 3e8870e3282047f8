// The game as the program opens it, in a real window on the display (skipped without one) drawn
// by the software renderer, with its sound on SDL's "dummy" output: what the window shows once
// everyone has landed, and what keys pushed as SDL events do.
#include "GameSample.hpp"
#include "GameSampleRecordedWindow.hpp"

#include "Samples.Audio/SdlAudioDevice.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlCanvasRenderer.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"
#include "Korvel.Graphics.WindowSystem.SDL2/testing/SdlTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace GameSample {
namespace {

namespace Sdl = Korvel::Graphics::WindowSystem::SDL2;
using Sdl::Rgb;
using Snapshot = Sdl::WindowPicture;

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
        return Sdl::readRendererPicture(renderer->sdlRenderer());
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
    EXPECT_LT(Sdl::largestChannelDifference(floor, ledge), 4) << "the floor and the ledge are alike";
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
    if (!Sdl::expectLooksAsRecorded(shot, recordedWindowPicture, inTimingText))
        GTEST_SKIP() << "recorded " << recordedWindowPicture;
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
