// Four float32 lanes, 16-aligned: homogeneous points, matrix columns and four-lane values.
#pragma once

#include <cmath>

namespace Korvel::Graphics::Math {

// The alignment is required by the Float4x4 product, which reads and writes whole columns through
// the address of x with _mm_load_ps and _mm_store_ps. Those need 16-byte aligned addresses and the
// four floats side by side in x, y, z, w order.
struct alignas(16) Float4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Float4 ones() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Float4 subtract(Float4 a, Float4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

    // All four lanes count, w included, unlike the equality of Float3.
    friend constexpr bool operator==(const Float4&, const Float4&) = default;
};
static_assert(sizeof(Float4) == 16 && alignof(Float4) == 16);

constexpr Float4 operator+(Float4 a, Float4 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Float4 operator-(Float4 a, Float4 b)
{
    return Float4::subtract(a, b);
}
constexpr Float4 operator-(Float4 a)
{
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Float4 operator*(Float4 a, Float4 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Float4 operator*(Float4 a, float s)
{
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Float4 operator*(float s, Float4 a)
{
    return a * s;
}
constexpr Float4 operator/(Float4 a, float s)
{
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}

// The w product is part of the sum: (1, 2, 3, 1) with ones() gives 7, not 6.
constexpr float dot(Float4 a, Float4 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// A failed comparison picks b's lane, so operand order matters with NaN: minimum(NaN, 1) is 1,
// minimum(1, NaN) is NaN.
constexpr Float4 minimum(Float4 a, Float4 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
constexpr Float4 maximum(Float4 a, Float4 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}

} // namespace Korvel::Graphics::Math
