// The game's rules: the entities in their order, the collision sweep of the bodies, the fixed
// steps of a tick, and what the player's actions do. Nothing here needs a window; sounds play
// through handles of any audio device.
#pragma once

#include "GameEntity.hpp"

#include "Samples.Audio/AudioPlayback.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <memory>

namespace GameSample {

namespace Audio = Samples::Audio;

// The handles of the three sound effects; empty ones stay silent.
struct GameSounds {
    Core::SharedPointer<Audio::AudioPlayback> jump;
    Core::SharedPointer<Audio::AudioPlayback> dash;
    Core::SharedPointer<Audio::AudioPlayback> shot;
};

class GameWorld {
public:
    // Empty: no entities and no player.
    GameWorld() = default;
    // The level: a floor and a ledge, the player at the origin and two enemies.
    static std::unique_ptr<GameWorld> createLevel();

    // Appends and answers the entity, which the world owns from now on.
    template <class Entity>
    Entity& add(std::unique_ptr<Entity> entity)
    {
        Entity& added = *entity;
        entities_.add(std::move(entity));
        return added;
    }
    // Sets the entity that the actions steer and the camera follows; it must be one of the world's.
    void setPlayer(Player& player) { player_ = &player; }

    // count steps of dt seconds: every entity is updated in order (those appended meanwhile
    // too), then those to be removed leave, in one pass that keeps the order.
    void step(float dt, int count = 1);

    // The entity's box moves from `from` towards `to`, stopping at the first solid entity in its
    // way and sliding along it for what is left of the motion; the blocked component of its
    // velocity is cleared, and a blocking top face sets onGround. At most `iterations` slides.
    void moveWithCollisions(Enemy& body, Math::Float2 from, Math::Float2 to, int iterations);

    // The player's actions. Jump and dash act only on the ground; without a player (killed, or
    // none set) they do nothing.
    void moveLeft();
    void moveRight();
    void stopMovingLeft();
    void stopMovingRight();
    void jump();
    void dash();
    void fireBullet();

    const Basl::Vector<std::unique_ptr<GameEntity>>& entities() const { return entities_; }
    // Empty once the player has been removed.
    Player* player() const { return player_; }
    GameSounds sounds;

private:
    static void play(const Core::SharedPointer<Audio::AudioPlayback>& sound);

    Basl::Vector<std::unique_ptr<GameEntity>> entities_;
    Player* player_ = nullptr;
};

} // namespace GameSample
