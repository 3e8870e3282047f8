// Conversions between linear colour and 8-bit sRGB. The byte directions are table lookups,
// as the pixel encoders and the mipmap code call them per pixel.
#pragma once

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"
#include "Korvel.Graphics.Core.Math/SrgbTables.hpp"

#include <cstdint>

namespace Korvel::Graphics::Math {

// Decodes red, green and blue in float32 with the library's power function; alpha unchanged.
Color srgbToLinear(Color c);

// Only the low 8 bits of the argument count.
inline float srgb8ToLinear(std::uint32_t byte)
{
    return SrgbTables::srgbToLinear[byte & 0xffu];
}

inline Color srgba8ToLinearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return {srgb8ToLinear(r), srgb8ToLinear(g), srgb8ToLinear(b), a / 255.0f};
}

// The value is clamped to [0, 1] first (NaN gives 0), so a colour slightly out of range, such
// as a clear colour of 1.001, encodes as the nearest end instead of failing.
inline std::uint8_t linearToSrgb8(float v)
{
    return SrgbTables::linearToSrgb[static_cast<std::uint32_t>(clampToUnit(v) * 4095.0f)];
}

// The bytes r, g, b (sRGB-encoded) and a (linear, clamped and truncated) in memory order:
// r in bits 0-7, g in 8-15, b in 16-23, a in 24-31.
inline std::uint32_t colorToSrgba8(Color c)
{
    return std::uint32_t(linearToSrgb8(c.x)) | std::uint32_t(linearToSrgb8(c.y)) << 8 |
           std::uint32_t(linearToSrgb8(c.z)) << 16 | std::uint32_t(unitToByte(c.w)) << 24;
}

} // namespace Korvel::Graphics::Math
