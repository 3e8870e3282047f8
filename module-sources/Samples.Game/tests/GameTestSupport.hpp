// Small worlds for the game's tests, and a sound handle that counts how often it was started.
#pragma once

#include "GameWorld.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace GameSample {

constexpr float stepSeconds = 1.0f / 60.0f;
constexpr Math::Color grey{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Math::Color red{0.5f, 0.1f, 0.1f, 1.0f};

class CountingPlayback final : public Audio::AudioPlayback {
    KORVEL_CLASS(CountingPlayback, Audio::AudioPlayback)

public:
    void restart() override { ++restarts; }
    void stop() override { }
    void play() override { }
    void stopAndRewind() override { }
    void setBuffer(const Core::SharedPointer<Audio::SampleBuffer>&) override { }
    Core::SharedPointer<Audio::SampleBuffer> getBuffer() const override { return {}; }
    void setSource(const Core::SharedPointer<Audio::SoundGenerator>&) override { }
    Core::SharedPointer<Audio::SoundGenerator> getSource() const override { return {}; }

    int restarts = 0;
};

struct CountedSounds {
    Core::SharedPointer<CountingPlayback> jump = Core::makeSharedObject<CountingPlayback>();
    Core::SharedPointer<CountingPlayback> dash = Core::makeSharedObject<CountingPlayback>();
    Core::SharedPointer<CountingPlayback> shot = Core::makeSharedObject<CountingPlayback>();

    void installIn(GameWorld& world) const { world.sounds = {jump, dash, shot}; }
};

// A floor whose top is at y = 0, from x = -50 to 50.
inline SceneryBox& addFloor(GameWorld& world)
{
    return world.add(std::make_unique<SceneryBox>(Math::Float2{-50.0f, -1.0f}, Math::Float2{50.0f, 0.0f}, grey));
}

// The player's box (1 x 2) standing on the floor at x.
inline Player& addPlayerOnFloor(GameWorld& world, float x = 0.0f)
{
    Player& player = world.add(std::make_unique<Player>(Math::Float2{x, 1.0f}, Math::Float2{0.5f, 1.0f}, grey, 100.0f));
    world.setPlayer(player);
    world.step(stepSeconds, 30);
    return player;
}

inline Enemy& addEnemy(GameWorld& world, Math::Float2 centre)
{
    return world.add(std::make_unique<Enemy>(centre, Math::Float2{0.5f, 1.0f}, red, 100.0f));
}

} // namespace GameSample
