// The cofactor inverse against the product with the original.
#include "Brevon.SceneRenderingPipeline.Forward/MatrixInverse.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include <gtest/gtest.h>

namespace Brevon::Forward {
namespace {

using Math::Float4x4;

// Looks at both matrices as arrays of four Float4 columns and compares them component by
// component, so a failure names the column and the component that is off. The tolerance is
// absolute, which suits entries that should be 0 or 1.
void expectIdentity(const Float4x4& m)
{
    const Float4x4 identity = Float4x4::identity();
    const Math::Float4(&actual)[4] = reinterpret_cast<const Math::Float4(&)[4]>(m);
    const Math::Float4(&expected)[4] = reinterpret_cast<const Math::Float4(&)[4]>(identity);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(actual[c].x, expected[c].x, 1e-5f) << "column " << c;
        EXPECT_NEAR(actual[c].y, expected[c].y, 1e-5f) << "column " << c;
        EXPECT_NEAR(actual[c].z, expected[c].z, 1e-5f) << "column " << c;
        EXPECT_NEAR(actual[c].w, expected[c].w, 1e-5f) << "column " << c;
    }
}

TEST(MatrixInverse, ProductsWithTheInverseAreTheIdentity)
{
    const Float4x4 matrices[] = {
        Math::perspectiveProjection(60.0f, 1.5f, 0.1f, 100.0f, false),
        Math::perspectiveProjection(90.0f, 1.0f, 0.01f, 3.0f, true),
        // No symmetry to lean on: every entry different.
        {{2.0f, 0.5f, -1.0f, 0.25f}, {0.0f, 3.0f, 1.0f, -0.5f}, {1.0f, -2.0f, 4.0f, 0.0f}, {0.5f, 1.0f, -1.5f, 2.0f}},
    };
    for (const Float4x4& m : matrices) {
        const Float4x4 inverse = inverseByCofactors(m);
        // Both orders are multiplied out. In exact arithmetic one would imply the other, but
        // rounding differs between the two products, and a single wrong cofactor spoils different
        // entries in each.
        expectIdentity(m * inverse);
        expectIdentity(inverse * m);
    }
}

} // namespace
} // namespace Brevon::Forward
