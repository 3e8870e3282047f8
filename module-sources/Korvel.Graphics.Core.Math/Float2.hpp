// Two float32 components: 2D points, extents and rectangle corners.
#pragma once

#include <cmath>

namespace Korvel::Graphics::Math {

struct Float2 {
    float x = 0.0f;
    float y = 0.0f;

    // The squares are summed in float32 before the root, so (0, 0) to (3, 4) gives 5, while
    // differences beyond about 1.8e19 can overflow to infinity.
    static float distance(Float2 a, Float2 b)
    {
        float dy = b.y - a.y;
        float dx = b.x - a.x;
        return std::sqrt(dy * dy + dx * dx);
    }

    // Float comparison per component: -0 equals +0, and a value holding a NaN does not equal
    // itself.
    friend constexpr bool operator==(Float2, Float2) = default;
};

constexpr Float2 operator+(Float2 a, Float2 b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Float2 operator-(Float2 a, Float2 b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Float2 operator-(Float2 a)
{
    return {-a.x, -a.y};
}
// Component by component, not a dot product: (2, 3) * (4, 5) = (8, 15).
constexpr Float2 operator*(Float2 a, Float2 b)
{
    return {a.x * b.x, a.y * b.y};
}
constexpr Float2 operator*(Float2 a, float s)
{
    return {a.x * s, a.y * s};
}
constexpr Float2 operator*(float s, Float2 a)
{
    return {s * a.x, s * a.y};
}
// Each axis divides on its own. Ray2D divides (1, 1) by its direction here, so an axis-parallel
// ray gets an infinite inverse on the other axis.
constexpr Float2 operator/(Float2 a, Float2 b)
{
    return {a.x / b.x, a.y / b.y};
}
constexpr Float2 operator/(Float2 a, float s)
{
    return {a.x / s, a.y / s};
}

// Per-axis minimum and maximum; the second operand wins when a comparison fails (NaN).
constexpr Float2 minimum(Float2 a, Float2 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Float2 maximum(Float2 a, Float2 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

} // namespace Korvel::Graphics::Math
