// Printing and approximate comparison of math values for the tests.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Korvel::Graphics::Math {

// These overloads sit in the math types' own namespace because GoogleTest finds PrintTo by
// argument-dependent lookup; moved to MathTest, they would not be picked up.
inline void PrintTo(Float2 v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ")";
}
// The fourth lane, w, is not printed, in line with Float3 equality, which ignores it.
inline void PrintTo(Float3 v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Float4 v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

} // namespace Korvel::Graphics::Math

namespace MathTest {

using namespace Korvel::Graphics::Math;

inline constexpr float tolerance = 1e-5f;

// The tolerance is absolute up to |a| = 1 and relative beyond: a = 1000 allows a difference of
// about 0.01. A NaN on either side fails, and so do two equal infinities, because their difference
// is NaN.
inline bool near(float a, float b)
{
    return std::fabs(a - b) <= tolerance * std::fmax(1.0f, std::fabs(a));
}

// Stops at the first component that differs and names its index. expected must be at least as long
// as actual, since only actual bounds the loop.
inline testing::AssertionResult nearEach(std::initializer_list<float> actual, std::initializer_list<float> expected)
{
    auto e = expected.begin();
    for (float a : actual) {
        if (!near(a, *e))
            return testing::AssertionFailure() << "component " << (e - expected.begin()) << ": " << a << " vs " << *e;
        ++e;
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult near(Float2 a, Float2 b)
{
    return nearEach({a.x, a.y}, {b.x, b.y});
}
inline testing::AssertionResult near(Float3 a, Float3 b)
{
    return nearEach({a.x, a.y, a.z}, {b.x, b.y, b.z});
}
inline testing::AssertionResult near(Float4 a, Float4 b)
{
    return nearEach({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w});
}
inline testing::AssertionResult near(const Float3x3& a, const Float3x3& b)
{
    // Flattened column by column, so a reported component 3 means c1.x.
    return nearEach({a.c0.x, a.c0.y, a.c0.z, a.c1.x, a.c1.y, a.c1.z, a.c2.x, a.c2.y, a.c2.z},
        {b.c0.x, b.c0.y, b.c0.z, b.c1.x, b.c1.y, b.c1.z, b.c2.x, b.c2.y, b.c2.z});
}
inline testing::AssertionResult near(const Float4x4& a, const Float4x4& b)
{
    // Compares whole columns; the index in a failure message is the lane within its column and
    // does not tell which column it was.
    for (auto [x, y] : {std::pair{a.c0, b.c0}, {a.c1, b.c1}, {a.c2, b.c2}, {a.c3, b.c3}})
        if (auto result = near(x, y); !result)
            return result;
    return testing::AssertionSuccess();
}

} // namespace MathTest
