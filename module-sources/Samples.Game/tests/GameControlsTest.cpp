// The controls: what keys and controller buttons do to the player through the window's event
// handler, without a window.
#include "GameSample.hpp"
#include "GameTestSupport.hpp"

#include <gtest/gtest.h>

namespace GameSample {
namespace {

using WindowSystem::GameControllerButtonDownEvent;
using WindowSystem::GameControllerButtonUpEvent;
using WindowSystem::KeyDownEvent;
using WindowSystem::KeyUpEvent;

// Runs one table over both lookups, so a key and a button in the same row must give the same
// action.
TEST(GameControlsTest, KeysAndButtonsNameTheActions)
{
    struct Case {
        std::int32_t key;
        std::int32_t button; // -1: none
        GameAction action;
    };
    const Case cases[] = {
        {27, -1, GameAction::quit},
        {'a', 13, GameAction::left},
        {'d', 14, GameAction::right},
        {'w', 0, GameAction::jump},
        {0x400000E1, 10, GameAction::dash},
        {' ', 2, GameAction::shoot},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(actionForKey(c.key), c.action) << c.key;
        // Quit has no button here. Without this guard, -1 would be cast to 255 and looked up as if
        // it were a real button.
        if (c.button >= 0) {
            EXPECT_EQ(actionForControllerButton(std::uint8_t(c.button)), c.action) << c.button;
        }
    }
    // Codes are matched exactly: 'A' gives no action although 'a' gives left.
    for (const std::int32_t key : {std::int32_t('A'), std::int32_t('s'), 0x400000E5, 0x40000050, 13})
        EXPECT_EQ(actionForKey(key), GameAction::none) << key;
    // The button is printed through int because a std::uint8_t would be streamed as a character.
    for (const std::uint8_t button : {1, 3, 9, 11, 12})
        EXPECT_EQ(actionForControllerButton(button), GameAction::none) << int(button);
}

// Builds a program around a small world, with counting sounds in place of real ones. The world is
// filled before it is handed over, and player points into it, so that pointer is valid only while
// game exists.
class GameControlsFixture : public testing::Test {
protected:
    GameControlsFixture()
    {
        auto world = std::make_unique<GameWorld>();
        addFloor(*world);
        // The helper also steps the world until the player stands on the floor, which jumping and
        // dashing need.
        player = &addPlayerOnFloor(*world);
        sounds.installIn(*world);
        // Only the owning pointer moves. The world stays at its address, so player still points at
        // the same object.
        game = std::make_unique<GameSampleProgram>(std::move(world));
    }

    void keyDown(std::int32_t key, bool repeat = false)
    {
        game->eventHandler()->dispatch(KeyDownEvent(key, 0, repeat));
    }
    void keyUp(std::int32_t key, bool repeat = false) { game->eventHandler()->dispatch(KeyUpEvent(key, 0, repeat)); }

    CountedSounds sounds;
    Player* player = nullptr;
    std::unique_ptr<GameSampleProgram> game;
};

TEST_F(GameControlsFixture, ReleasingADirectionStopsOnlyThatDirection)
{
    keyDown('a');
    EXPECT_EQ(player->moveDirection, -1.0f);
    EXPECT_EQ(player->facing.x, -1.0f);
    keyDown('d'); // both held: the last one pressed wins
    EXPECT_EQ(player->moveDirection, 1.0f);
    keyUp('a');
    EXPECT_EQ(player->moveDirection, 1.0f) << "releasing left while running right";
    keyUp('d');
    EXPECT_EQ(player->moveDirection, 0.0f);
    EXPECT_EQ(player->facing.x, 1.0f) << "it keeps facing the last way";

    game->eventHandler()->dispatch(GameControllerButtonDownEvent(0, 0, 13));
    EXPECT_EQ(player->moveDirection, -1.0f);
    // Button 14 is right, so its release must not stop a run to the left started with button 13.
    game->eventHandler()->dispatch(GameControllerButtonUpEvent(0, 0, 14));
    EXPECT_EQ(player->moveDirection, -1.0f);
    game->eventHandler()->dispatch(GameControllerButtonUpEvent(0, 0, 13));
    EXPECT_EQ(player->moveDirection, 0.0f);
}

TEST_F(GameControlsFixture, RepeatedKeysAreIgnoredBothWays)
{
    keyDown(' ', true);
    keyDown('w', true);
    EXPECT_EQ(sounds.shot->restarts, 0);
    EXPECT_EQ(sounds.jump->restarts, 0);
    keyDown('d');
    // A release marked as a repeat is dropped too, so the run to the right goes on.
    keyUp('d', true);
    EXPECT_EQ(player->moveDirection, 1.0f);
}

TEST_F(GameControlsFixture, ShootingJumpingAndDashingPlayTheirSounds)
{
    keyDown(' ');
    game->eventHandler()->dispatch(GameControllerButtonDownEvent(0, 0, 2));
    EXPECT_EQ(sounds.shot->restarts, 2);
    // Floor, player and two bullets make four. No step runs between the shots, so neither bullet
    // can hit or expire before the count.
    EXPECT_EQ(game->world().entities().size(), 4u) << "two bullets";
    // The dash comes before the jump because a jump sets dashTimer back to 0.
    keyDown(0x400000E1);
    EXPECT_EQ(sounds.dash->restarts, 1);
    EXPECT_EQ(player->dashTimer, Player::dashSeconds);
    game->eventHandler()->dispatch(GameControllerButtonDownEvent(0, 0, 0));
    EXPECT_EQ(sounds.jump->restarts, 1);
    EXPECT_EQ(player->velocity.y, Player::jumpSpeed);
}

TEST_F(GameControlsFixture, TicksRunTheirStepsAndQuitWithoutAWindowIsHarmless)
{
    keyDown('d');
    WindowSystem::TickEvent tick;
    tick.step = 1000000 / 60;
    tick.stepCount = 3;
    const float start = player->centre.x;
    game->eventHandler()->dispatch(tick);
    // Three steps at 3 units a second and 1/60 s each give 0.15 units. The tolerance also covers
    // the step length, which integer division cuts to 16666.
    EXPECT_NEAR(player->centre.x - start, 3.0f * 3.0f * (1.0f / 60.0f), 1e-3f);
    EXPECT_GE(game->timings().updateSeconds, 0.0f);
    keyDown(27);
    game->eventHandler()->dispatch(WindowSystem::WindowCloseEvent());
}

TEST_F(GameControlsFixture, TheHandlerOutlivingTheProgramDoesNothing)
{
    // This shared pointer keeps the handler alive after the program is gone. From the reset on,
    // player dangles, while the counters live on in the fixture's sounds.
    const Core::SharedPointer<GameEventHandler> handler = game->eventHandler();
    game.reset();
    handler->dispatch(KeyDownEvent(' ', 0, false));
    handler->dispatch(WindowSystem::TickEvent());
    EXPECT_EQ(sounds.shot->restarts, 0);
}

} // namespace
} // namespace GameSample
