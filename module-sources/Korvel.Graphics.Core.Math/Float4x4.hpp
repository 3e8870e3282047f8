// Column-major 4x4 float32 matrix: M·v = v.x·c0 + v.y·c1 + v.z·c2 + v.w·c3.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <type_traits>

#include <xmmintrin.h>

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
    if (std::is_constant_evaluated())
        return {a * b.c0, a * b.c1, a * b.c2, a * b.c3};
    // The same sums in the same order, four lanes at a time, with a's columns in registers:
    // through references the compiler could not keep them there (b or the result may alias a).
    const __m128 a0 = _mm_load_ps(&a.c0.x), a1 = _mm_load_ps(&a.c1.x), a2 = _mm_load_ps(&a.c2.x),
                 a3 = _mm_load_ps(&a.c3.x);
    const auto column = [&](const Float4& v) {
        const __m128 lanes = _mm_load_ps(&v.x);
        const __m128 x = _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 y = _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(1, 1, 1, 1));
        const __m128 z = _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(2, 2, 2, 2));
        const __m128 w = _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(3, 3, 3, 3));
        Float4 result;
        _mm_store_ps(
            &result.x, _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(a0, x), _mm_mul_ps(a1, y)), _mm_mul_ps(a2, z)),
                           _mm_mul_ps(a3, w)));
        return result;
    };
    return {column(b.c0), column(b.c1), column(b.c2), column(b.c3)};
}

} // namespace Korvel::Graphics::Math
