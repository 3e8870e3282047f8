// A generated sound, the source of a playback: a waveform shaped by an attack-decay-sustain-
// release envelope, mixed frame by frame into mono or stereo buffers of floats or 16-bit
// integers. Time runs from 0 (creation or reset) and advances by the frames mixed. The fields
// are written directly by whoever makes the sound; while a playback of it is in a device's
// playing set, only the device's mixer (under the device lock) touches it.
#pragma once

#include "Samples.Audio/AudioNamespaces.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Samples::Audio {

struct StereoPair {
    float left = 0.0f;
    float right = 0.0f;
};

class SoundGenerator : public Core::Shareable {
    KORVEL_CLASS(SoundGenerator, Core::Shareable)

public:
    // Back to time 0.
    void reset();
    // True from the end of the release on, until a reset.
    bool isFinished() const;

    // Mixing n frames of dt seconds each: the float forms add, the 16-bit forms add and clamp to
    // the 16-bit range. Stereo buffers hold two values a frame, left first.
    void mixMono16(std::uint32_t n, float dt, std::int16_t* out, float pitch, float outputGain);
    void mixMonoFloat(std::uint32_t n, float dt, float* out, float pitch, float outputGain);
    void mixStereo16(std::uint32_t n, float dt, std::int16_t* out, StereoPair pitch, StereoPair outputGain);
    void mixStereoFloat(std::uint32_t n, float dt, float* out, StereoPair pitch, StereoPair outputGain);

    // The waveform at time t, times the envelope and the gain.
    float sampleAt(float t, float pitch);
    // One value for both channels: sampleAt at the larger pitch factor.
    float stereoSampleAt(float t, StereoPair pitch);
    virtual float waveform(float t, float pitch) = 0;
    // A stage whose length is 0 or less is skipped.
    float envelopeLevel(float t) const;

    std::uint32_t sampleCounter = 0; // frames generated so far
    float time = 0.0f;               // seconds generated so far
    float gain = 0.0f;
    float attack = 0.0f;
    float decay = 0.0f;
    float sustainLevel = 0.0f;
    float sustainTime = 0.0f;
    float release = 0.0f;

private:
    void advance(std::uint32_t n, float dt);
};

} // namespace Samples::Audio
