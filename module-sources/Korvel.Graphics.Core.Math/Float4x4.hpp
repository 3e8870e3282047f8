// Column-major 4x4 float32 matrix: M·v = v.x·c0 + v.y·c1 + v.z·c2 + v.w·c3.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

namespace Korvel::Graphics::Math {

struct Float4x4 {
    Float4 c0;
    Float4 c1;
    Float4 c2;
    Float4 c3;

    static constexpr Float4x4 identity() { return scale(Float4::ones()); }
    static constexpr Float4x4 scale(Float4 v)
    {
        return {{v.x, 0.0f, 0.0f, 0.0f}, {0.0f, v.y, 0.0f, 0.0f}, {0.0f, 0.0f, v.z, 0.0f}, {0.0f, 0.0f, 0.0f, v.w}};
    }
    // The three columns with w = 0, and (0, 0, 0, 1) as the last column.
    static constexpr Float4x4 fromColumns(Float3 c0, Float3 c1, Float3 c2)
    {
        return {{c0.x, c0.y, c0.z, 0.0f}, {c1.x, c1.y, c1.z, 0.0f}, {c2.x, c2.y, c2.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static constexpr Float4x4 translation(Float3 t)
    {
        Float4x4 m = identity();
        m.c3 = {t.x, t.y, t.z, 1.0f};
        return m;
    }

    friend constexpr bool operator==(const Float4x4&, const Float4x4&) = default;
};
static_assert(sizeof(Float4x4) == 64);

constexpr Float4 operator*(const Float4x4& m, Float4 v)
{
    return m.c0 * v.x + m.c1 * v.y + m.c2 * v.z + m.c3 * v.w;
}

// Column j of a·b is a·(column j of b): b is applied first.
constexpr Float4x4 operator*(const Float4x4& a, const Float4x4& b)
{
    return {a * b.c0, a * b.c1, a * b.c2, a * b.c3};
}

} // namespace Korvel::Graphics::Math
