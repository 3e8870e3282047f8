/*
 * Converts interleaved float samples to 16-bit integers, choosing the scaling by SDL format. Both
 * supported formats share one loop that stores the low byte first, whatever the host's byte order.
 * The caller provides four bytes of output for each frame.
 */
#include "Samples.Audio/StereoOutput.hpp"

#include <algorithm>
#include <cstring>

namespace Samples::Audio {
namespace {

template <class Sample, class Convert>
void writeLittleEndian(const float* values, std::uint64_t count, std::uint8_t* out, Convert convert)
{
    for (std::uint64_t i = 0; i < count; ++i) {
        const Sample sample = convert(values[i]);
        const std::uint8_t bytes[2] = {std::uint8_t(sample & 0xFF), std::uint8_t((sample >> 8) & 0xFF)};
        std::memcpy(out + 2 * i, bytes, 2);
    }
}

} // namespace

bool writeStereoFrames(const float* frames, std::uint32_t frameCount, SDL_AudioFormat format, std::uint8_t* out)
{
    // Widened before doubling, so a large frame count cannot wrap.
    const std::uint64_t count = 2 * std::uint64_t(frameCount);
    switch (format) {
    case AUDIO_S16LSB:
        // NaN clamps to neither bound: it is silence.
        writeLittleEndian<std::int16_t>(frames, count, out,
            [](float v) { return std::int16_t(v == v ? std::clamp(v, -1.0f, 1.0f) * 32767.0f : 0.0f); });
        return true;
    case AUDIO_U16LSB:
        writeLittleEndian<std::uint16_t>(frames, count, out, [](float v) {
            // An input of 0.5 becomes 0.75, then 49151.25, stored as 49151. NaN gets 32767, the
            // same value as silence.
            const float unit = v * 0.5f + 0.5f;
            return std::uint16_t(unit == unit ? std::clamp(unit, 0.0f, 1.0f) * 65535.0f : 32767.0f);
        });
        return true;
    default: return false;
    }
}

} // namespace Samples::Audio
