/*
 * Moves the game's entities one step at a time and settles what a hit does to them. A bullet
 * sweeps its path against the world's entities and passes its damage to the nearest one, while
 * bodies gain speed from gravity and leave the move itself to the world's collision sweep. The
 * player chooses a horizontal speed and then runs the same body update, so that speed must be set
 * first.
 */
#include "GameEntity.hpp"

#include "GameWorld.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"

#include "Korvel.Graphics.Core.Math/Ray2D.hpp"

namespace GameSample {

void GameEntity::receiveDamage(Math::Float2, float)
{
}

Core::SharedPointer<Scene2D::Scene2DNode> GameEntity::render() const
{
    return Scene2D::Scene2DRectangleNode::create(box(), color());
}

void GameEntity::update(GameWorld&, float)
{
}

Bullet::Bullet(Math::Float2 centre, Math::Float2 velocity, const GameEntity* owner)
    : GameEntity(centre, {0.2f, 0.2f}, {0.8f, 0.8f, 0.8f, 1.0f}), owner(owner)
{
    this->velocity = velocity;
}

void Bullet::update(GameWorld& world, float dt)
{
    age += dt;
    const Math::Float2 target = centre + velocity * dt;
    const Math::Ray2D ray = Math::Ray2D::fromPoints(centre, target);
    GameEntity* nearest = nullptr;
    float nearestT = 0.0f;
    for (const std::unique_ptr<GameEntity>& other : world.entities()) {
        if (other.get() == this || other.get() == owner || other->isDead() || !other->isHittable())
            continue;
        // Growing the box by the bullet's half extent lets a ray from the bullet's centre stand
        // for the whole moving box. Of equal distances, the entity earlier in the world's order
        // wins.
        const Math::Optional<float> t =
            ray.intersectRectangle(Math::Rectangle::centerHalfExtent(other->centre, other->halfExtent + halfExtent));
        if (t.hasValue() && (nearest == nullptr || t.stored < nearestT)) {
            nearest = other.get();
            nearestT = t.stored;
        }
    }
    if (nearest == nullptr) {
        centre = target;
        return;
    }
    hit = true;
    nearest->receiveDamage(ray.pointAt(nearestT), damage);
}

Enemy::Enemy(Math::Float2 centre, Math::Float2 halfExtent, Math::Color color, float health)
    : GameEntity(centre, halfExtent, color), health(health)
{
}

Math::Color Enemy::color() const
{
    return hurtTimer > 0.0f ? Math::Color{1.0f, 1.0f, 1.0f, 1.0f} : baseColor;
}

void Enemy::receiveDamage(Math::Float2, float amount)
{
    if (hurtTimer > 0.0f)
        return;
    // Five counted hits of 20 take a health of 100 to 0, which already counts as dead.
    health -= amount;
    hurtTimer = hurtSeconds;
}

void Enemy::update(GameWorld& world, float dt)
{
    if (hurtTimer > 0.0f)
        hurtTimer -= dt;
    velocity = velocity + Math::Float2{0.0f, gravity} * dt;
    // Cleared before the sweep, which sets it again only if a top face blocks this step's fall.
    onGround = false;
    world.moveWithCollisions(*this, centre, centre + velocity * dt, collisionIterations);
}

Player::Player(Math::Float2 centre, Math::Float2 halfExtent, Math::Color color, float health)
    : Enemy(centre, halfExtent, color, health)
{
    horizontalSpeed = walkingSpeed;
}

void Player::update(GameWorld& world, float dt)
{
    if (dashTimer > 0.0f) {
        dashTimer -= dt;
        velocity.x = dashDirection * horizontalSpeed;
    } else {
        velocity.x = moveDirection * horizontalSpeed;
    }
    Enemy::update(world, dt);
    // A dash that ends in the air keeps its speed of 10 for steering until the landing, when it
    // drops to 3.
    if (onGround && !(dashTimer > 0.0f))
        horizontalSpeed = walkingSpeed;
}

} // namespace GameSample
