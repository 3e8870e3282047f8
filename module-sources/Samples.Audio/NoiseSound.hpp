// White noise from a 64-bit xorshift generator. Every value advances the generator, so time and
// pitch do not matter and each call gives the next value.
#pragma once

#include "Samples.Audio/SoundGenerator.hpp"

namespace Samples::Audio {

class NoiseSound final : public SoundGenerator {
    KORVEL_CLASS(NoiseSound, SoundGenerator)

public:
    // The next value, in [-1, 1].
    float waveform(float t, float pitch) override;

    std::uint64_t noiseState = 0; // 0 starts as 1
};

} // namespace Samples::Audio
