// Three float32 components held in four 16-aligned lanes, so that arrays of Float3 have a
// stride of four floats. The fourth lane is no component: translations keep 1.0 there,
// everything else leaves whatever falls out of the lane arithmetic.
#pragma once

#include "Korvel.Graphics.Core.Math/CloseTo.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cmath>

namespace Korvel::Graphics::Math {

struct alignas(16) Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f; // the fourth lane, not part of the value

    static constexpr Float3 fromFloat4(Float4 v) { return {v.x, v.y, v.z, 0.0f}; }
    static constexpr Float3 unitX() { return {1.0f, 0.0f, 0.0f}; }

    // closeTo on x, then y, then z; the fourth lane is ignored.
    static bool closeTo(Float3 a, Float3 b)
    {
        return Math::closeTo(a.x, b.x) && Math::closeTo(a.y, b.y) && Math::closeTo(a.z, b.z);
    }

    // Compares the three components; the fourth lane is ignored.
    friend constexpr bool operator==(const Float3& a, const Float3& b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};
static_assert(sizeof(Float3) == 16 && alignof(Float3) == 16);

constexpr Float3 operator+(Float3 a, Float3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Float3 operator-(Float3 a, Float3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Float3 operator-(Float3 a)
{
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Float3 operator*(Float3 a, Float3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Float3 operator*(Float3 a, float s)
{
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Float3 operator*(float s, Float3 a)
{
    return a * s;
}
constexpr Float3 operator/(Float3 a, float s)
{
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}

constexpr float dot(Float3 a, Float3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Float3 cross(Float3 a, Float3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Float3 normalized(Float3 v)
{
    return v / std::sqrt(dot(v, v));
}

constexpr Float3 minimum(Float3 a, Float3 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Float3 maximum(Float3 a, Float3 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

} // namespace Korvel::Graphics::Math
