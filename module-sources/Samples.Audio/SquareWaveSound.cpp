/*
 * Reduces the time to a position within the current period and compares that with duty.
 */
#include "Samples.Audio/SquareWaveSound.hpp"

#include <cmath>

namespace Samples::Audio {

float SquareWaveSound::waveform(float t, float pitch)
{
    const float phase = t * frequency * pitch + phaseOffset;
    return phase - std::floor(phase) <= duty ? 1.0f : -1.0f;
}

} // namespace Samples::Audio
