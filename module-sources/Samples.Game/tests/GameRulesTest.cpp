// The game's rules without a window: bodies falling and landing, sliding along walls, bullets
// and the damage they do, jumping and dashing.
#include "GameTestSupport.hpp"

#include <gtest/gtest.h>

namespace GameSample {
namespace {

// The enemy is 1 wide and 2 high. From centre y = 2 its bottom is at 1, so it falls one unit to
// the box's top at 0 and rests with its centre at 1.
TEST(GameRulesTest, AFallingBodyLandsOnTheTopOfABoxAndStandsThere)
{
    GameWorld world;
    world.add(std::make_unique<SceneryBox>(Math::Float2{3.0f, -1.0f}, Math::Float2{8.0f, 0.0f}, grey));
    Enemy& enemy = addEnemy(world, {4.0f, 2.0f});
    world.step(stepSeconds, 60);
    EXPECT_TRUE(enemy.onGround);
    EXPECT_EQ(enemy.velocity.y, 0.0f);
    EXPECT_NEAR(enemy.centre.y, 1.0f, 1e-3f) << "its bottom on the box's top";
    // Together with the tolerance above, this lets rounding leave a tiny gap over the box but no
    // overlap with it.
    EXPECT_GE(enemy.centre.y, 1.0f) << "never inside the box";
    EXPECT_EQ(enemy.centre.x, 4.0f);

    // It stays there, step after step.
    world.step(stepSeconds, 60);
    EXPECT_NEAR(enemy.centre.y, 1.0f, 1e-3f);
    EXPECT_TRUE(enemy.onGround);

    // Beside the box it falls past it.
    Enemy& beside = addEnemy(world, {10.0f, 2.0f});
    world.step(stepSeconds, 60);
    EXPECT_FALSE(beside.onGround);
    EXPECT_LT(beside.centre.y, -1.0f);
}

// The wall's near side is at x = 2 and the player's half width is 0.5, so the centre must stop at
// 1.5. At 3 units a second, two seconds would otherwise carry it to x = 6.
TEST(GameRulesTest, ABodyRunningIntoAWallStopsAtItAndKeepsFalling)
{
    GameWorld world;
    addFloor(world);
    world.add(std::make_unique<SceneryBox>(Math::Float2{2.0f, 0.0f}, Math::Float2{3.0f, 10.0f}, grey));
    Player& player = addPlayerOnFloor(world);
    world.moveRight();
    world.step(stepSeconds, 120);
    EXPECT_NEAR(player.centre.x, 1.5f, 1e-3f) << "its right side on the wall";
    EXPECT_LE(player.centre.x, 1.5f);
    EXPECT_TRUE(player.onGround);

    // A wall met in the air stops the run but not the fall.
    player.centre = {0.0f, 8.0f};
    player.velocity = {};
    world.step(stepSeconds, 55);
    EXPECT_NEAR(player.centre.x, 1.5f, 1e-3f);
    EXPECT_LE(player.centre.x, 1.5f);
    EXPECT_GT(player.centre.y, 1.0f);
    EXPECT_LT(player.centre.y, 8.0f);
    EXPECT_FALSE(player.onGround);
}

TEST(GameRulesTest, ABulletStopsAtTheFirstThingItMeetsAndSceneryTakesNoDamage)
{
    GameWorld world;
    addFloor(world);
    SceneryBox& wall =
        world.add(std::make_unique<SceneryBox>(Math::Float2{3.0f, 0.0f}, Math::Float2{4.0f, 10.0f}, grey));
    Player& player = addPlayerOnFloor(world);
    Enemy& behindTheWall = addEnemy(world, {6.0f, 1.0f});
    world.fireBullet();
    ASSERT_EQ(world.entities().size(), 5u);
    // Entities keep the order they were added in: floor, wall, player, enemy, bullet. The cast
    // relies on the bullet being at index 4.
    const auto& bullet = static_cast<const Bullet&>(*world.entities().at(4));
    EXPECT_EQ(bullet.centre, player.centre);
    EXPECT_EQ(bullet.velocity, (Math::Float2{10.0f, 0.0f}));
    EXPECT_EQ(bullet.owner, &player) << "it starts inside its owner, which it never hits";

    // A hit bullet leaves in the step of its hit, where it has not moved.
    float lastX = bullet.centre.x;
    // The position is read before each step because the bullet is destroyed in the step that
    // removes it, and the reference must not be used after that. The drop from 5 entities to 4
    // ends the loop.
    for (int step = 0; step < 60 && world.entities().size() == 5; ++step) {
        lastX = bullet.centre.x;
        world.step(stepSeconds);
    }
    ASSERT_EQ(world.entities().size(), 4u);
    EXPECT_LT(lastX, 3.0f - 0.2f);
    // The enemy stands at x = 6, straight behind the wall, and would lose health if the bullet
    // went on.
    EXPECT_EQ(behindTheWall.health, 100.0f);
    EXPECT_EQ(wall.centre, (Math::Float2{3.5f, 5.0f}));
}

TEST(GameRulesTest, AHitEnemyIsImmuneAndWhiteForATwentiethOfASecondAndFiveHitsKillIt)
{
    GameWorld world;
    addFloor(world);
    addPlayerOnFloor(world);
    Enemy& enemy = addEnemy(world, {1.0f, 1.0f});
    // Half a second of steps settles the enemy on the floor before the first shot.
    world.step(stepSeconds, 30);

    // Each bullet takes two steps to reach the enemy.
    world.fireBullet();
    world.step(stepSeconds, 2);
    // One bullet takes 20 of the 100 health.
    EXPECT_EQ(enemy.health, 80.0f);
    EXPECT_GT(enemy.hurtTimer, 0.0f);
    EXPECT_EQ(enemy.color(), (Math::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    // A second bullet during the immunity is spent without doing damage.
    world.fireBullet();
    world.step(stepSeconds, 2);
    EXPECT_EQ(enemy.health, 80.0f);
    // Floor, player and enemy are left: the second bullet was used up although it did no damage.
    EXPECT_EQ(world.entities().size(), 3u);
    // The immunity lasts 0.05 s, which is three steps of 1/60 s, so by now it has run out and the
    // enemy has its own colour again.
    world.step(stepSeconds, 3);
    EXPECT_EQ(enemy.color(), red);

    for (int hit = 2; hit <= 4; ++hit) {
        world.fireBullet();
        // Two steps bring the bullet to the enemy and four more let the immunity run out before
        // the next shot. Health goes 60, 40, 20.
        world.step(stepSeconds, 6);
        EXPECT_EQ(enemy.health, 100.0f - 20.0f * float(hit));
    }
    world.fireBullet();
    // The fifth hit brings health to 0 and the enemy is destroyed, so from here its reference must
    // not be used. Only floor and player are counted.
    world.step(stepSeconds, 2);
    EXPECT_EQ(world.entities().size(), 2u) << "the killed enemy and the bullet leave in the same step";
}

TEST(GameRulesTest, ABulletThatMeetsNothingGoesAfterHalfASecond)
{
    GameWorld world;
    addFloor(world);
    Player& player = addPlayerOnFloor(world);
    // Turns the player to the left and stops it again. Facing outlasts the run, so the player
    // stands still and shoots left.
    world.moveLeft();
    world.stopMovingLeft();
    world.fireBullet();
    auto& bullet = static_cast<Bullet&>(*world.entities().at(2));
    EXPECT_EQ(bullet.velocity, (Math::Float2{-10.0f, 0.0f})) << "it flies the way the player faces";
    // 29 steps are just under the half second, or 4.83 units of flight. The three steps further
    // down go past 30, which leaves room for rounding in the timer; after them the bullet
    // reference is dead.
    world.step(stepSeconds, 29);
    ASSERT_EQ(world.entities().size(), 3u);
    EXPECT_NEAR(bullet.centre.x, player.centre.x - 10.0f * 29.0f / 60.0f, 1e-3f);
    EXPECT_EQ(bullet.centre.y, player.centre.y) << "no gravity";
    world.step(stepSeconds, 3);
    EXPECT_EQ(world.entities().size(), 2u);
}

TEST(GameRulesTest, JumpingAndDashingWorkOnlyOnTheGround)
{
    GameWorld world;
    CountedSounds sounds;
    sounds.installIn(world);
    addFloor(world);
    Player& player = addPlayerOnFloor(world);
    ASSERT_TRUE(player.onGround);

    world.jump();
    EXPECT_EQ(player.velocity.y, 10.0f);
    EXPECT_EQ(sounds.jump->restarts, 1);
    // One step takes the player off the floor, so the next jump and dash are tried in the air.
    world.step(stepSeconds);
    EXPECT_FALSE(player.onGround);
    world.jump();
    world.dash();
    EXPECT_EQ(sounds.jump->restarts, 1);
    EXPECT_EQ(sounds.dash->restarts, 0);
    EXPECT_EQ(player.dashTimer, 0.0f);
    EXPECT_EQ(player.horizontalSpeed, 3.0f);

    // Back down, it jumps again.
    world.step(stepSeconds, 180);
    ASSERT_TRUE(player.onGround);
    world.jump();
    EXPECT_EQ(sounds.jump->restarts, 2);
}

// The dash lasts 0.35 s, or 21 steps. The checks fall on either side of that: after 19 steps
// (0.317 s) it still runs, after 22 (0.367 s) it is over.
TEST(GameRulesTest, ADashRunsFastForItsTimeAndTheSpeedReturnsToWalkingOnLanding)
{
    GameWorld world;
    CountedSounds sounds;
    sounds.installIn(world);
    addFloor(world);
    Player& player = addPlayerOnFloor(world);

    world.dash();
    EXPECT_EQ(sounds.dash->restarts, 1);
    const float start = player.centre.x;
    world.step(stepSeconds, 6);
    // Six steps of 1/60 s at 10 units a second make 1 unit.
    EXPECT_NEAR(player.centre.x - start, 1.0f, 1e-3f) << "10 units a second the way it faces";
    EXPECT_EQ(player.horizontalSpeed, 10.0f);
    world.step(stepSeconds, 13);
    EXPECT_GT(player.dashTimer, 0.0f);
    world.step(stepSeconds, 3);
    // The timer may end slightly below zero, so it is not compared with exactly 0.
    EXPECT_LE(player.dashTimer, 0.0f) << "over after 0.35 s";
    EXPECT_EQ(player.horizontalSpeed, 3.0f) << "on the ground";
    const float end = player.centre.x;
    world.step(stepSeconds, 6);
    EXPECT_EQ(player.centre.x, end) << "not moving without a direction";

    // A dash cut short by a jump keeps its speed in the air, and walks again on landing.
    world.dash();
    world.jump();
    // The jump ends the dash timer but leaves horizontalSpeed at 10. Only landing brings it back
    // to 3.
    EXPECT_EQ(player.dashTimer, 0.0f);
    world.moveRight();
    world.step(stepSeconds, 6);
    EXPECT_EQ(player.horizontalSpeed, 10.0f);
    EXPECT_NEAR(player.velocity.x, 10.0f, 1e-6f);
    world.step(stepSeconds, 180);
    EXPECT_TRUE(player.onGround);
    EXPECT_EQ(player.horizontalSpeed, 3.0f);
}

TEST(GameRulesTest, RemovalKeepsTheOrderOfTheOthers)
{
    GameWorld world;
    addFloor(world);
    addPlayerOnFloor(world);
    Enemy& first = addEnemy(world, {10.0f, 1.0f});
    Enemy& dead = addEnemy(world, {20.0f, 1.0f});
    Enemy& last = addEnemy(world, {30.0f, 1.0f});
    // Health is set directly, without a hit. The next step removes the enemy, and the dead
    // reference is invalid from then on.
    dead.health = 0.0f;
    world.step(stepSeconds);
    ASSERT_EQ(world.entities().size(), 4u);
    EXPECT_EQ(world.entities().at(2).get(), &first);
    // The last enemy moves up from index 4 to index 3.
    EXPECT_EQ(world.entities().at(3).get(), &last);
}

TEST(GameRulesTest, AKilledPlayerLeavesTheWorldAndTheActionsDoNothing)
{
    GameWorld world;
    addFloor(world);
    Player& player = addPlayerOnFloor(world);
    for (int hit = 0; hit < 5; ++hit) {
        player.receiveDamage(player.centre, 20.0f);
        // Four steps outlast the 0.05 s of immunity, so each of the five hits takes its 20 health.
        // The fifth leaves 0 and the player is destroyed, so its reference is not touched after
        // the loop.
        world.step(stepSeconds, 4);
    }
    EXPECT_EQ(world.player(), nullptr);
    EXPECT_EQ(world.entities().size(), 1u);
    world.moveRight();
    world.jump();
    world.dash();
    // The count stays at 1, the floor: without a player no bullet is added.
    world.fireBullet();
    EXPECT_EQ(world.entities().size(), 1u);
}

TEST(GameRulesTest, TheLevelHasTheFloorTheLedgeThePlayerAndTwoEnemies)
{
    const std::unique_ptr<GameWorld> world = GameWorld::createLevel();
    ASSERT_EQ(world->entities().size(), 5u);
    ASSERT_NE(world->player(), nullptr);
    EXPECT_EQ(world->entities().at(2).get(), world->player());
    EXPECT_EQ(world->entities().at(0)->box(), (Math::Rectangle{{-5.0f, -5.0f}, {20.0f, -4.0f}}));
    EXPECT_EQ(world->entities().at(1)->box(), (Math::Rectangle{{3.0f, -1.0f}, {8.0f, 0.0f}}));
    EXPECT_EQ(world->player()->health, 100.0f);
    EXPECT_EQ(world->player()->horizontalSpeed, 3.0f);

    // Everyone comes to rest: the player and the far enemy on the floor, the near one on the ledge.
    world->step(stepSeconds, 120);
    // The floor's top is at y = -4 and bodies rest with their centre 1 above what they stand on,
    // giving -3. The ledge's top at 0 gives 1.
    EXPECT_NEAR(world->player()->centre.y, -3.0f, 1e-3f);
    EXPECT_NEAR(world->entities().at(3)->centre.y, 1.0f, 1e-3f);
    EXPECT_NEAR(world->entities().at(4)->centre.y, -3.0f, 1e-3f);
}

} // namespace
} // namespace GameSample
