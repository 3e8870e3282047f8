/*
 * Runs the rules of the game: it builds the level, advances the entities, stops bodies at solid
 * boxes and carries out the player's actions. Besides playing sounds, the actions only change the
 * player's fields or append a bullet; the effect comes when step next updates the entities, whose
 * bodies call back into moveWithCollisions. The world owns the entities, while the player is a
 * plain pointer to one of them, which step clears before that entity is destroyed.
 */
#include "GameWorld.hpp"

#include "Korvel.Graphics.Core.Math/Ray2D.hpp"

#include <cmath>

namespace GameSample {
namespace {

constexpr Math::Color sceneryColor{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Math::Color playerColor{0.5f, 0.5f, 0.2f, 1.0f};
constexpr Math::Color enemyColor{0.5f, 0.1f, 0.1f, 1.0f};
constexpr Math::Float2 bodyHalfExtent{0.5f, 1.0f};
constexpr float fullHealth = 100.0f;
constexpr float bulletSpeed = 10.0f;
// How far a stopped body is kept off the side it met: a tenth of its gap plus a little, so that
// the next sweep starts outside the side instead of on it.
constexpr float gapKept = 0.1f;
constexpr float clearance = 0.00001f;

} // namespace

std::unique_ptr<GameWorld> GameWorld::createLevel()
{
    auto world = std::make_unique<GameWorld>();
    world->add(std::make_unique<SceneryBox>(Math::Float2{-5.0f, -5.0f}, Math::Float2{20.0f, -4.0f}, sceneryColor));
    world->add(std::make_unique<SceneryBox>(Math::Float2{3.0f, -1.0f}, Math::Float2{8.0f, 0.0f}, sceneryColor));
    // The player starts in the air: its lower edge is at -1 and the floor's top at -4, so it falls
    // 3 units before it can jump or dash.
    world->setPlayer(
        world->add(std::make_unique<Player>(Math::Float2{0.0f, 0.0f}, bodyHalfExtent, playerColor, fullHealth)));
    for (const Math::Float2 centre : {Math::Float2{4.0f, 2.0f}, Math::Float2{15.0f, 0.0f}})
        world->add(std::make_unique<Enemy>(centre, bodyHalfExtent, enemyColor, fullHealth));
    return world;
}

void GameWorld::step(float dt, int count)
{
    for (int i = 0; i < count; ++i) {
        // By index: the size is read again each round, and an update may append.
        for (std::uint64_t index = 0; index < entities_.size(); ++index)
            entities_.at(index)->update(*this, dt);
        // Survivors move down over the removed ones. If the second of three is dead, the third
        // moves from index 2 to 1, which destroys the dead one, and the resize to 2 drops the
        // emptied slot.
        std::uint64_t kept = 0;
        for (std::uint64_t index = 0; index < entities_.size(); ++index) {
            if (entities_.at(index)->shouldBeRemoved()) {
                // A killed player leaves the world with nothing to steer or follow.
                if (entities_.at(index).get() == player_)
                    player_ = nullptr;
                continue;
            }
            if (kept != index)
                entities_.at(kept) = std::move(entities_.at(index));
            ++kept;
        }
        entities_.resize(kept);
    }
}

void GameWorld::moveWithCollisions(Enemy& body, Math::Float2 from, Math::Float2 to, int iterations)
{
    for (; iterations > 0; --iterations) {
        const Math::Ray2D ray = Math::Ray2D::fromPoints(from, to);
        Math::Rectangle nearestBox;
        float nearestT = 0.0f;
        bool found = false;
        for (const std::unique_ptr<GameEntity>& other : entities_) {
            if (other.get() == &body || other->isDead() || !other->isSolid())
                continue;
            const Math::Rectangle expanded =
                Math::Rectangle::centerHalfExtent(other->centre, other->halfExtent + body.halfExtent);
            const Math::Optional<float> t = ray.intersectRectangle(expanded);
            if (t.hasValue() && (!found || t.stored < nearestT)) {
                found = true;
                nearestT = t.stored;
                nearestBox = expanded;
            }
        }
        if (!found || !(nearestT < ray.tMax)) {
            body.centre = to;
            return;
        }
        const Math::Float2 p = ray.pointAt(nearestT);
        const Math::DominantSide side = nearestBox.dominantSideNormal(p);
        const Math::Float2 n = side.normal;
        const Math::Float2 kept{1.0f - std::fabs(n.x), 1.0f - std::fabs(n.y)};
        // Only the motion along the side is left. With an expanded top at -3, a move from (0,
        // -2.5) to (1, -3.5) meets it at (0.5, -3), and the leftover (0.5, -0.5) becomes (0.5, 0).
        const Math::Float2 remaining = ray.direction * (ray.tMax - nearestT) * kept;
        body.velocity = body.velocity * kept;
        // Kept once set, so a wall met on a later slide does not undo the landing.
        body.onGround = body.onGround || n.y > 0.0f;
        body.centre = p + n * (gapKept * side.gap + clearance);
        // The next round sweeps the leftover from the new place; when the rounds run out, what
        // remains of the motion is dropped.
        from = body.centre;
        to = body.centre + remaining;
    }
}

void GameWorld::play(const Core::SharedPointer<Audio::AudioPlayback>& sound)
{
    if (sound)
        sound->restart();
}

void GameWorld::moveLeft()
{
    if (player_ == nullptr)
        return;
    player_->moveDirection = -1.0f;
    player_->facing.x = -1.0f;
}

void GameWorld::moveRight()
{
    if (player_ == nullptr)
        return;
    player_->moveDirection = 1.0f;
    player_->facing.x = 1.0f;
}

void GameWorld::stopMovingLeft()
{
    if (player_ == nullptr)
        return;
    // If right was pressed while left was still held, the direction is already 1, and letting go
    // of left must not stop the run.
    if (player_->moveDirection < 0.0f)
        player_->moveDirection = 0.0f;
}

void GameWorld::stopMovingRight()
{
    if (player_ == nullptr)
        return;
    if (player_->moveDirection > 0.0f)
        player_->moveDirection = 0.0f;
}

void GameWorld::jump()
{
    if (player_ == nullptr)
        return;
    if (!player_->onGround)
        return;
    player_->velocity.y = Player::jumpSpeed;
    // Ends the dash but leaves horizontalSpeed as it is, so a jump out of a dash is steered at 10
    // instead of 3.
    player_->dashTimer = 0.0f;
    play(sounds.jump);
}

void GameWorld::dash()
{
    if (player_ == nullptr)
        return;
    if (!player_->onGround)
        return;
    player_->dashTimer = Player::dashSeconds;
    player_->dashDirection = player_->facing.x;
    player_->horizontalSpeed = Player::dashSpeed;
    play(sounds.dash);
}

void GameWorld::fireBullet()
{
    if (player_ == nullptr)
        return;
    play(sounds.shot);
    // The player's own velocity is added, so a shot fired while running right at 3 flies at 13.
    // The owner is passed because the bullet starts at the player's centre and would otherwise hit
    // the player first.
    add(std::make_unique<Bullet>(player_->centre, player_->facing * bulletSpeed + player_->velocity, player_));
}

} // namespace GameSample
