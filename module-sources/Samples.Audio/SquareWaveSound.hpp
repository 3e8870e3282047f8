// A square wave: +1 for the duty fraction of each period, -1 for the rest.
#pragma once

#include "Samples.Audio/SoundGenerator.hpp"

namespace Samples::Audio {

class SquareWaveSound final : public SoundGenerator {
    KORVEL_CLASS(SquareWaveSound, SoundGenerator)

public:
    float waveform(float t, float pitch) override;

    float frequency = 0.0f;   // Hz
    float phaseOffset = 0.0f; // in periods
    float duty = 0.0f;        // the fraction of a period at +1
};

} // namespace Samples::Audio
