// Generated sounds: the envelope, the two waveforms, and mixing into the four buffer kinds.
#include "Samples.Audio/NoiseSound.hpp"
#include "Samples.Audio/SquareWaveSound.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Samples::Audio {
namespace {

// A sound whose waveform is 1 throughout, so that samples show the envelope times the gain.
class ConstantSound final : public SoundGenerator {
    KORVEL_CLASS(ConstantSound, SoundGenerator)

public:
    float waveform(float, float) override { return 1.0f; }
};

Core::SharedPointer<ConstantSound> envelope(
    float attack, float decay, float sustainLevel, float sustainTime, float release, float gain = 1.0f)
{
    auto sound = Core::makeSharedObject<ConstantSound>();
    sound->attack = attack;
    sound->decay = decay;
    sound->sustainLevel = sustainLevel;
    sound->sustainTime = sustainTime;
    sound->release = release;
    sound->gain = gain;
    return sound;
}

TEST(SoundGeneratorTest, TheEnvelopeRisesFallsHoldsAndReleases)
{
    const auto sound = envelope(0.1f, 0.1f, 0.5f, 0.2f, 0.4f);
    struct Case {
        float t;
        float level;
    };
    const Case cases[] = {
        {0.0f, 0.0f},   // attack from 0
        {0.05f, 0.5f},  // half the attack
        {0.15f, 0.75f}, // half the decay from 1 to the sustain level
        {0.3f, 0.5f},   // sustain
        {0.6f, 0.25f},  // half the release
        {0.8f, 0.0f},   // over
        {5.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sound->envelopeLevel(c.t), c.level, 1e-5f) << c.t;

    // Stages of no length are skipped: without an attack the sound starts at full level.
    EXPECT_NEAR(envelope(0.0f, 0.2f, 0.5f, 0.0f, 0.2f)->envelopeLevel(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(envelope(0.0f, 0.0f, 0.5f, 0.0f, 0.2f)->envelopeLevel(0.1f), 0.25f, 1e-6f);
    EXPECT_EQ(envelope(0.0f, 0.0f, 0.5f, 0.0f, 0.0f)->envelopeLevel(0.0f), 0.0f);
}

TEST(SoundGeneratorTest, MixingAdvancesTimeUntilTheSoundHasFinished)
{
    const auto sound = envelope(0.01f, 0.0f, 1.0f, 0.0f, 0.01f, 0.5f);
    const float dt = 1.0f / 1000.0f;
    std::vector<float> buffer(2 * 10, 0.0f);
    sound->mixStereoFloat(10, dt, buffer.data(), {1, 1}, {1, 1});
    EXPECT_EQ(sound->sampleCounter, 10u);
    EXPECT_FLOAT_EQ(sound->time, 0.01f);
    EXPECT_FALSE(sound->isFinished());
    // Frame i is at time i·dt: the attack ramps up to frame 9, at 0.9 of full level times the gain.
    EXPECT_FLOAT_EQ(buffer[18], 0.45f);
    EXPECT_EQ(buffer[0], 0.0f);

    sound->mixStereoFloat(10, dt, buffer.data(), {1, 1}, {1, 1});
    EXPECT_TRUE(sound->isFinished());
    sound->reset();
    EXPECT_EQ(sound->sampleCounter, 0u);
    EXPECT_FALSE(sound->isFinished());

    // Silent and finished at once when every stage is zero.
    EXPECT_TRUE(envelope(0, 0, 0, 0, 0)->isFinished());
}

TEST(SoundGeneratorTest, StereoMixingAddsOneValueToBothChannelsWithTheirGains)
{
    const auto sound = envelope(0.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.8f); // 0.4 throughout
    std::vector<float> floats = {0.1f, 0.2f, 0.3f, 0.4f};
    sound->mixStereoFloat(2, 0.001f, floats.data(), {1, 2}, {1.0f, 0.5f});
    EXPECT_FLOAT_EQ(floats[0], 0.5f);
    EXPECT_FLOAT_EQ(floats[1], 0.4f);
    EXPECT_FLOAT_EQ(floats[2], 0.7f);
    EXPECT_FLOAT_EQ(floats[3], 0.6f);

    std::vector<float> mono = {1.0f, 1.0f};
    sound->reset();
    sound->mixMonoFloat(2, 0.001f, mono.data(), 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(mono[0], 1.2f);
    EXPECT_FLOAT_EQ(mono[1], 1.2f);
}

TEST(SoundGeneratorTest, SixteenBitMixingClampsInsteadOfWrapping)
{
    struct Case {
        float gain;
        std::int16_t old;
        std::int16_t result;
    };
    // The sound is 0.5 throughout: sample · gain · 32768, truncated, plus the old value.
    const Case cases[] = {
        {1.0f, 0, 16384}, {1.0f, 20000, 32767},                               // beyond full scale
        {-1.0f, -20000, -32768}, {100.0f, 32767, 32767}, {-1e30f, 0, -32768}, // far beyond any integer
        {0.0001f, 5, 6},                                                      // 1.6384 truncated to 1
        {-0.0001f, 5, 4},                                                     // -1.6384 truncated toward zero
    };
    for (const Case& c : cases) {
        const auto sound = envelope(0.0f, 0.0f, 0.5f, 1.0f, 0.0f);
        std::int16_t mono[1] = {c.old};
        sound->mixMono16(1, 0.001f, mono, 1.0f, c.gain);
        EXPECT_EQ(mono[0], c.result) << c.gain << " " << c.old;

        sound->reset();
        std::int16_t stereo[2] = {c.old, 0};
        sound->mixStereo16(1, 0.001f, stereo, {1, 1}, {c.gain, 1.0f});
        EXPECT_EQ(stereo[0], c.result) << c.gain << " " << c.old;
        EXPECT_EQ(stereo[1], 16384);
    }
}

TEST(SoundGeneratorTest, TheSquareWaveIsHighForTheDutyFractionOfEachPeriod)
{
    auto square = Core::makeSharedObject<SquareWaveSound>();
    square->frequency = 100.0f;
    square->duty = 0.25f;
    struct Case {
        float t;
        float pitch;
        float value;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f}, {0.002f, 1.0f, 1.0f}, // a fifth of the period
        {0.003f, 1.0f, -1.0f},                    // past the duty
        {0.0102f, 1.0f, 1.0f},                    // early in the second period
        {0.002f, 2.0f, -1.0f},                    // twice the pitch: 0.4 of the period
    };
    for (const Case& c : cases)
        EXPECT_EQ(square->waveform(c.t, c.pitch), c.value) << c.t << " " << c.pitch;
    square->phaseOffset = 0.5f;
    EXPECT_EQ(square->waveform(0.0f, 1.0f), -1.0f);
    EXPECT_EQ(square->waveform(0.006f, 1.0f), 1.0f);
}

TEST(SoundGeneratorTest, NoiseAdvancesItsGeneratorOnEveryValue)
{
    auto fromZero = Core::makeSharedObject<NoiseSound>();
    auto fromOne = Core::makeSharedObject<NoiseSound>();
    fromOne->noiseState = 1;
    // A state of 0 starts as 1: x ^= x << 13, x ^= x >> 7, x ^= x << 17 takes 1 to 1082269761.
    EXPECT_EQ(fromZero->waveform(0.0f, 1.0f), fromOne->waveform(5.0f, 3.0f));
    EXPECT_EQ(fromZero->noiseState, 1082269761u);
    EXPECT_EQ(fromOne->noiseState, 1082269761u);

    double sum = 0.0;
    float previous = 2.0f;
    int repeats = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = fromZero->waveform(0.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        repeats += value == previous;
        previous = value;
        sum += value;
    }
    EXPECT_EQ(repeats, 0);
    EXPECT_NEAR(sum / 10000.0, 0.0, 0.05);
}

} // namespace
} // namespace Samples::Audio
