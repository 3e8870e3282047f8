// Column-major 3x3 float32 matrix: M·v = v.x·c0 + v.y·c1 + v.z·c2.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"

#include <cmath>

namespace Korvel::Graphics::Math {

struct Float3x3 {
    Float3 c0;
    Float3 c1;
    Float3 c2;

    static constexpr Float3x3 identity() { return {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}; }
    static constexpr Float3x3 scale(Float3 v) { return {{v.x, 0.0f, 0.0f}, {0.0f, v.y, 0.0f}, {0.0f, 0.0f, v.z}}; }

    // Rotations by an angle in radians (single-precision sine and cosine).
    static Float3x3 xRotation(float angle)
    {
        float c = std::cos(angle);
        float s = std::sin(angle);
        return {{1.0f, 0.0f, 0.0f}, {0.0f, c, s}, {0.0f, -s, c}};
    }
    static Float3x3 yRotation(float angle)
    {
        float c = std::cos(angle);
        float s = std::sin(angle);
        return {{c, 0.0f, -s}, {0.0f, 1.0f, 0.0f}, {s, 0.0f, c}};
    }

    constexpr Float3x3 transposed() const { return {{c0.x, c1.x, c2.x}, {c0.y, c1.y, c2.y}, {c0.z, c1.z, c2.z}}; }

    friend constexpr bool operator==(const Float3x3&, const Float3x3&) = default;
};
static_assert(sizeof(Float3x3) == 48);

constexpr Float3 operator*(const Float3x3& m, Float3 v)
{
    return m.c0 * v.x + m.c1 * v.y + m.c2 * v.z;
}

// Column j of a·b is a·(column j of b): b is applied first.
constexpr Float3x3 operator*(const Float3x3& a, const Float3x3& b)
{
    return {a * b.c0, a * b.c1, a * b.c2};
}

} // namespace Korvel::Graphics::Math
