/*
 * Turns a waveform into audio by adding its samples to what a buffer already holds, so several
 * sounds can share one buffer. Each mix call takes frame i at time (sampleCounter + i) * dt,
 * shapes it through sampleAt, and calls advance once at the end. The next call therefore continues
 * where this one stopped, and isFinished judges the time that advance left.
 */
#include "Samples.Audio/SoundGenerator.hpp"

#include <algorithm>
#include <cmath>

namespace Samples::Audio {
namespace {

// trunc(value) + old, clamped to the 16-bit range. The value is bounded first, which changes no
// result, so that the conversion to an integer is defined for any float, NaN included.
std::int16_t addClamped16(float value, std::int16_t old)
{
    // Twice the 16-bit range is enough: 65536 plus the lowest old value, -32768, is still 32768
    // and clamps to 32767. The negated test also catches NaN, which ends at -32768.
    constexpr float bound = 65536.0f;
    if (!(value >= -bound))
        value = -bound;
    if (value > bound)
        value = bound;
    const std::int32_t sum = std::int32_t(std::trunc(value)) + old;
    return std::int16_t(std::clamp(sum, -32768, 32767));
}

} // namespace

void SoundGenerator::reset()
{
    sampleCounter = 0;
    time = 0.0f;
}

bool SoundGenerator::isFinished() const
{
    return time >= attack + decay + sustainTime + release;
}

float SoundGenerator::envelopeLevel(float t) const
{
    if (attack > 0.0f && t < attack)
        return t / attack;
    if (decay > 0.0f && t < attack + decay) {
        // With attack and decay 0.1 and sustain level 0.5, t = 0.15 gives u = 0.5 and a level of
        // 0.5 + 0.25 = 0.75.
        const float u = (t - attack) / decay;
        return (1.0f - u) + u * sustainLevel;
    }
    if (sustainTime > 0.0f && t < attack + decay + sustainTime)
        return sustainLevel;
    if (release > 0.0f && t < attack + decay + sustainTime + release) {
        const float u = (t - attack - decay - sustainTime) / release;
        return (1.0f - u) * sustainLevel;
    }
    return 0.0f;
}

float SoundGenerator::sampleAt(float t, float pitch)
{
    return waveform(t, pitch) * envelopeLevel(t) * gain;
}

float SoundGenerator::stereoSampleAt(float t, StereoPair pitch)
{
    return sampleAt(t, std::max(pitch.left, pitch.right));
}

void SoundGenerator::advance(std::uint32_t n, float dt)
{
    sampleCounter += n;
    // Derived from the whole count instead of summing dt, so rounding errors do not pile up from
    // call to call.
    time = float(sampleCounter) * dt;
}

void SoundGenerator::mixMono16(std::uint32_t n, float dt, std::int16_t* out, float pitch, float outputGain)
{
    for (std::uint32_t i = 0; i < n; ++i) {
        const float s = sampleAt(float(sampleCounter + i) * dt, pitch);
        // Full scale is 32768, so a sample of 0.5 at gain 1 adds 16384.
        out[i] = addClamped16(s * outputGain * 32768.0f, out[i]);
    }
    advance(n, dt);
}

void SoundGenerator::mixMonoFloat(std::uint32_t n, float dt, float* out, float pitch, float outputGain)
{
    for (std::uint32_t i = 0; i < n; ++i)
        out[i] += sampleAt(float(sampleCounter + i) * dt, pitch) * outputGain;
    advance(n, dt);
}

void SoundGenerator::mixStereo16(std::uint32_t n, float dt, std::int16_t* out, StereoPair pitch, StereoPair outputGain)
{
    for (std::uint32_t i = 0; i < n; ++i) {
        const float s = stereoSampleAt(float(sampleCounter + i) * dt, pitch);
        out[2 * i] = addClamped16(s * outputGain.left * 32768.0f, out[2 * i]);
        out[2 * i + 1] = addClamped16(s * outputGain.right * 32768.0f, out[2 * i + 1]);
    }
    advance(n, dt);
}

void SoundGenerator::mixStereoFloat(std::uint32_t n, float dt, float* out, StereoPair pitch, StereoPair outputGain)
{
    for (std::uint32_t i = 0; i < n; ++i) {
        const float s = stereoSampleAt(float(sampleCounter + i) * dt, pitch);
        out[2 * i] += s * outputGain.left;
        out[2 * i + 1] += s * outputGain.right;
    }
    advance(n, dt);
}

} // namespace Samples::Audio
