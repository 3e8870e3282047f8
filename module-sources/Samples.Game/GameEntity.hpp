// The things of the game: solid scenery boxes, bullets, enemies and the player, each an axis-
// aligned box given by its centre and half extent. The world updates them once a step and
// removes those that answer shouldBeRemoved.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

namespace GameSample {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;
namespace Scene2D = Korvel::Graphics::Scene2D;

class GameWorld;

class GameEntity {
public:
    GameEntity(Math::Float2 centre, Math::Float2 halfExtent, Math::Color color)
        : centre(centre), halfExtent(halfExtent), baseColor(color)
    {
    }
    virtual ~GameEntity() = default;

    virtual bool shouldBeRemoved() const { return isDead(); }
    virtual bool isDead() const { return false; }
    virtual Math::Color color() const { return baseColor; }
    // Solid entities stop bodies; hittable ones stop bullets.
    virtual bool isSolid() const { return false; }
    virtual bool isHittable() const { return true; }
    virtual void receiveDamage(Math::Float2 point, float amount);
    // A rectangle of the entity's box in its colour.
    virtual Core::SharedPointer<Scene2D::Scene2DNode> render() const;
    virtual void update(GameWorld& world, float dt);

    Math::Rectangle box() const { return {centre - halfExtent, centre + halfExtent}; }

    Math::Float2 centre;
    Math::Float2 halfExtent;
    Math::Color baseColor;
    Math::Float2 velocity;
};

class SceneryBox final : public GameEntity {
public:
    SceneryBox(Math::Float2 min, Math::Float2 max, Math::Color color)
        : GameEntity((min + max) * 0.5f, (max - min) * 0.5f, color)
    {
    }

    bool isSolid() const override { return true; }
};

// Flies straight until it meets something hittable other than its owner, which it damages, or
// until its lifetime is over.
class Bullet final : public GameEntity {
public:
    static constexpr float defaultLifetime = 0.5f;
    static constexpr float defaultDamage = 20.0f;

    Bullet(Math::Float2 centre, Math::Float2 velocity, const GameEntity* owner);

    bool isDead() const override { return hit || age > lifetime; }
    void update(GameWorld& world, float dt) override;

    const GameEntity* owner; // compared, never followed
    float lifetime = defaultLifetime;
    float damage = defaultDamage;
    float age = 0.0f;
    bool hit = false;
};

// A body under gravity that collides with the solid entities. A hit makes it immune, and shows
// it white, for a twentieth of a second.
class Enemy : public GameEntity {
public:
    static constexpr float hurtSeconds = 0.05f;
    static constexpr float gravity = -9.8f;
    static constexpr int collisionIterations = 5;

    Enemy(Math::Float2 centre, Math::Float2 halfExtent, Math::Color color, float health);

    bool isDead() const override { return !(health > 0.0f); }
    Math::Color color() const override;
    void receiveDamage(Math::Float2 point, float amount) override;
    void update(GameWorld& world, float dt) override;

    Math::Float2 facing{1.0f, 0.0f};
    float health;
    float hurtTimer = 0.0f;
    bool onGround = false;
    float horizontalSpeed = 0.0f;
};

// The body the player steers: it runs at the walking speed, and a dash runs it faster for a
// while; on the ground again after a dash, the speed returns to walking.
class Player final : public Enemy {
public:
    static constexpr float walkingSpeed = 3.0f;
    static constexpr float dashSpeed = 10.0f;
    static constexpr float dashSeconds = 0.35f;
    static constexpr float jumpSpeed = 10.0f;

    Player(Math::Float2 centre, Math::Float2 halfExtent, Math::Color color, float health);

    void update(GameWorld& world, float dt) override;

    float moveDirection = 0.0f; // -1, 0 or +1
    float dashTimer = 0.0f;
    float dashDirection = 0.0f;
};

} // namespace GameSample
