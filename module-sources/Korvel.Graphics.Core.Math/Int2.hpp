// Two int32 components: pixel positions and extents.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Math {

struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(Int2, Int2) = default;
};

// Sums and differences wrap modulo 2^32 instead of overflowing (extents of huge rectangles).
constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr Int2 operator+(Int2 a, Int2 b)
{
    return {wrappingAdd(a.x, b.x), wrappingAdd(a.y, b.y)};
}
constexpr Int2 operator-(Int2 a, Int2 b)
{
    return {wrappingSubtract(a.x, b.x), wrappingSubtract(a.y, b.y)};
}

constexpr Int2 minimum(Int2 a, Int2 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Int2 maximum(Int2 a, Int2 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

} // namespace Korvel::Graphics::Math
