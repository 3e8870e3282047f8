// Float-to-integer conversions with defined results everywhere: a plain cast is undefined
// behaviour for NaN and for values outside the target range.
#pragma once

#include <cstdint>
#include <limits>

namespace Korvel::Graphics::Math {

// Toward zero; beyond the int32 range saturates, NaN gives 0.
constexpr std::int32_t truncateToInt32(float v)
{
    if (v != v)
        return 0;
    if (v >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (v < -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Clamped to [0, 1]; NaN gives 0.
constexpr float clampToUnit(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

// A colour channel in [0, 1] as a byte: clamped, scaled by 255 and truncated (not rounded).
constexpr std::uint8_t unitToByte(float v)
{
    return static_cast<std::uint8_t>(clampToUnit(v) * 255.0f);
}

} // namespace Korvel::Graphics::Math
