// Four colour channels as four eight-bit unorm bytes, in one pass over the four lanes: each is
// clamped to [0, 1] (NaN gives 0), scaled by 255 and truncated toward zero, the rule of
// PixelFormat::storeColor. Inline, for paths that store a pixel at a time in a loop.
#pragma once

#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace Korvel::Graphics::Raster {

// The four channels as whole numbers 0 to 255 in four 32-bit lanes.
inline __m128i unorm8Lanes(__m128 lanes)
{
    // maxps answers its second operand for NaN, so NaN becomes 0 as clamping asks.
    const __m128 clamped = _mm_min_ps(_mm_max_ps(lanes, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    return _mm_cvttps_epi32(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)));
}

// Bytes in lane order: red, green, blue, alpha from x, y, z, w.
inline void storeUnorm8x4(Math::Float4 color, std::uint8_t* pixel)
{
    const __m128i bytes32 = unorm8Lanes(_mm_load_ps(&color.x));
    const __m128i bytes16 = _mm_packs_epi32(bytes32, bytes32);
    const std::uint32_t packed = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(bytes16, bytes16)));
    std::memcpy(pixel, &packed, sizeof packed);
}

// The same with red and blue exchanged in memory: blue, green, red, alpha.
inline void storeUnorm8x4BlueFirst(Math::Float4 color, std::uint8_t* pixel)
{
    storeUnorm8x4({color.z, color.y, color.x, color.w}, pixel);
}

// Four pixels at once from four colours in registers, the bytes of the first colour first; with
// blueFirst red and blue exchanged.
inline __m128i unorm8x4Pixels(__m128 color0, __m128 color1, __m128 color2, __m128 color3, bool blueFirst)
{
    if (blueFirst) {
        color0 = _mm_shuffle_ps(color0, color0, _MM_SHUFFLE(3, 0, 1, 2));
        color1 = _mm_shuffle_ps(color1, color1, _MM_SHUFFLE(3, 0, 1, 2));
        color2 = _mm_shuffle_ps(color2, color2, _MM_SHUFFLE(3, 0, 1, 2));
        color3 = _mm_shuffle_ps(color3, color3, _MM_SHUFFLE(3, 0, 1, 2));
    }
    return _mm_packus_epi16(_mm_packs_epi32(unorm8Lanes(color0), unorm8Lanes(color1)),
        _mm_packs_epi32(unorm8Lanes(color2), unorm8Lanes(color3)));
}

// The same from sixteen floats (four colours, sixteen-byte aligned).
inline __m128i unorm8x4Pixels(const float* colors, bool blueFirst)
{
    return unorm8x4Pixels(
        _mm_load_ps(colors), _mm_load_ps(colors + 4), _mm_load_ps(colors + 8), _mm_load_ps(colors + 12), blueFirst);
}

} // namespace Korvel::Graphics::Raster
