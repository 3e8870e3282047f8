/*
 * Steps a 64-bit state by shifts and xors and scales it to a float sample.
 */
#include "Samples.Audio/NoiseSound.hpp"

namespace Samples::Audio {

float NoiseSound::waveform(float, float)
{
    // A zero state would stay zero through every step.
    std::uint64_t x = noiseState == 0 ? 1 : noiseState;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    noiseState = x;
    return float(double(x) * 0x1p-64 * 2.0 - 1.0);
}

} // namespace Samples::Audio
