/*
 * Reduces a group of byte pixels to one, by a plain average, by an average in linear light, or by
 * summing vectors and normalising the result. The public filters are thin wrappers that fix the
 * channel count around shared helpers, and mipmapFilterFor chooses among them. They keep no state
 * between calls. The averages divide by count, so it must be at least 1.
 */
#include "Korvel.Graphics.Core.Raster/Raster/MipmapFilters.hpp"

#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"

#include <algorithm>
#include <cmath>

namespace Korvel::Graphics::Raster {
namespace {

using Math::Color;

// Rounds halves up, so 127.5 becomes 128. The clamp must come before the cast, because converting
// a float outside the byte range is undefined.
std::uint8_t roundedByte(float value)
{
    return std::uint8_t(std::clamp(std::floor(value + 0.5f), 0.0f, 255.0f));
}

void boxFilter(
    std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count, std::uint32_t channels)
{
    // Channels are averaged separately: 10, 20, 30 and 41 sum to 101, and 101 / 4 = 25.25 is
    // stored as 25.
    for (std::uint32_t channel = 0; channel < channels; ++channel) {
        std::uint32_t sum = 0;
        for (std::uint32_t i = 0; i < count; ++i)
            sum += samples[i][channel];
        destination[channel] = roundedByte(float(sum) / float(count));
    }
}

Color averageSrgb(const std::uint8_t* const* samples, std::uint32_t count, bool withAlpha)
{
    Color sum;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* s = samples[i];
        // Without alpha the pixel has three bytes, so reading s[3] would step past it; 0 stands in
        // and the caller ignores the result.
        sum = sum + Math::srgba8ToLinearColor(s[0], s[1], s[2], withAlpha ? s[3] : 0);
    }
    const Color average = sum * (1.0f / float(count));
    // Float rounding may carry an average slightly past 1, so each channel is brought back into
    // range.
    return {std::clamp(average.x, 0.0f, 1.0f), std::clamp(average.y, 0.0f, 1.0f), std::clamp(average.z, 0.0f, 1.0f),
        std::clamp(average.w, 0.0f, 1.0f)};
}

void normalFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    float sum[3] = {0.0f, 0.0f, 0.0f};
    // Maps a byte to -1..1: 0 gives -1 and 255 gives 1. The sum is not divided by count, as
    // normalising removes its length anyway.
    for (std::uint32_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            sum[c] += float(samples[i][c]) / 255.0f * 2.0f - 1.0f;
    const float length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    // Opposite normals cancel out; the flat vector (0, 0, 0) is then the honest average.
    const float scale = length > 0.0f ? 1.0f / length : 0.0f;
    // Maps back to bytes; a zero vector gives 0.5 * 255 = 127.5, stored as 128 in each channel.
    for (int c = 0; c < 3; ++c)
        destination[c] = roundedByte((sum[c] * scale * 0.5f + 0.5f) * 255.0f);
}

} // namespace

void threeByteBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    boxFilter(destination, samples, count, 3);
}

void fourByteBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    boxFilter(destination, samples, count, 4);
}

void threeByteSrgbBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    const Color average = averageSrgb(samples, count, false);
    destination[0] = Math::linearToSrgb8(average.x);
    destination[1] = Math::linearToSrgb8(average.y);
    destination[2] = Math::linearToSrgb8(average.z);
}

void fourByteSrgbBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    const std::uint32_t packed = Math::colorToSrgba8(averageSrgb(samples, count, true));
    // Shifts put the low byte first whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i)
        destination[i] = std::uint8_t(packed >> (8 * i));
}

void threeByteNormalFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    normalFilter(destination, samples, count);
}

void fourByteNormalFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count)
{
    normalFilter(destination, samples, count);
    // Alpha is no part of the vector, so it gets a plain average of its own.
    std::uint32_t alpha = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        alpha += samples[i][3];
    destination[3] = roundedByte(float(alpha) / float(count));
}

MipmapFilter mipmapFilterFor(std::uint32_t pixelFormat, MipmapKind kind)
{
    constexpr std::uint32_t rgb8 = 0xff000001, rgb8Srgb = 0xff000002, bgr8 = 0xff000004, bgr8Srgb = 0xff000005;
    // Normal maps hold vector components, not colours, so rgb8 and rgb8Srgb share one filter here.
    if (kind == MipmapKind::normalMap) {
        switch (pixelFormat) {
        case 28:
        case 29:
        case 87:
        case 88:
        case 90:
        case 91:
        case 92:
        case 93: return &fourByteNormalFilter;
        case rgb8:
        case rgb8Srgb:
        case bgr8:
        case bgr8Srgb: return &threeByteNormalFilter;
        default: return nullptr;
        }
    }
    // From here on kind plays no part: the pixel format alone decides between the plain and the
    // sRGB average.
    switch (pixelFormat) {
    case 28:
    case 87:
    case 88:
    case 90:
    case 92: return &fourByteBoxFilter;
    case 29:
    case 91:
    case 93: return &fourByteSrgbBoxFilter;
    case rgb8:
    case bgr8: return &threeByteBoxFilter;
    case rgb8Srgb:
    case bgr8Srgb: return &threeByteSrgbBoxFilter;
    default: return nullptr;
    }
}

} // namespace Korvel::Graphics::Raster
