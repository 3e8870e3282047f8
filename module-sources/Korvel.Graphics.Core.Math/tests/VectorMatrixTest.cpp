/*
 * Tests the basic value types: approximate comparison, matrix products and rotations, quaternions,
 * colour shading, the Boolean4 hash and the float-to-integer conversions. Matrices are stored as
 * columns and multiply column vectors, so the right factor acts first. The tables of cases
 * concentrate on inputs where a plain expression would go astray, such as NaN, infinities, signed
 * zeros and values beyond the integer range.
 */
#include "Korvel.Graphics.Core.Math/Boolean4.hpp"
#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"
#include "Korvel.Graphics.Core.Math/Quaternion.hpp"

#include "MathTestSupport.hpp"

#include <cstring>
#include <limits>
#include <numbers>

namespace MathTest {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(CloseToTest, RelativeToleranceWithAbsoluteBoundAtZero)
{
    // Near zero the bound is absolute and lies between 0.00005 and 0.0001; for larger values it is
    // relative, so 0.05 is accepted at 1000 while 0.001 is refused at 1. Equal infinities must
    // match although their difference is NaN, so testing the difference alone is not enough.
    struct Case {
        float a, b;
        bool expected;
    } cases[] = {
        {0.0f, 0.00005f, true},
        {0.0f, 0.0001f, false},
        {0.00005f, 0.0f, true},
        {-0.0002f, 0.0f, false},
        {1000.0f, 1000.05f, true},
        {1.0f, 1.001f, false},
        {2.5f, 2.5f, true},
        {-1.0f, 1.0f, false},
        {inf, inf, true},
        {nan, nan, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(closeTo(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CloseToTest, Float3IgnoresTheFourthLaneAndChecksEveryComponent)
{
    EXPECT_TRUE(Float3::closeTo({1.0f, 2.0f, 3.0f, 0.0f}, {1.0f, 2.0f, 3.0f, 7.0f}));
    EXPECT_FALSE(Float3::closeTo({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.1f}));
    EXPECT_FALSE(Float3::closeTo({1.1f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ((Float3{1.0f, 2.0f, 3.0f, 0.0f}), (Float3{1.0f, 2.0f, 3.0f, 1.0f}));
    // Reads w directly, because the comparison above shows that == ignores it. The source's fourth
    // component is dropped and replaced by 0.
    EXPECT_EQ(Float3::fromFloat4({1.0f, 2.0f, 3.0f, 4.0f}).w, 0.0f);
}

TEST(MatrixTest, ProductsCombineColumnsAndApplyTheRightFactorFirst)
{
    Float3x3 yaw = Float3x3::yRotation(0.7f);
    Float3x3 pitch = Float3x3::xRotation(-0.3f);
    Float3 v{0.2f, -1.5f, 3.0f};
    EXPECT_TRUE(near((yaw * pitch) * v, yaw * (pitch * v)));
    // Guards the check above: if the two orders gave the same result, it could not tell them
    // apart.
    EXPECT_FALSE(near((yaw * pitch) * v, (pitch * yaw) * v));

    Float4x4 moveThenScale = Float4x4::translation({1.0f, 2.0f, 3.0f}) * Float4x4::scale({2.0f, 3.0f, 4.0f, 1.0f});
    // The scale acts first: 1 · (2, 3, 4) + (1, 2, 3) = (3, 5, 7).
    EXPECT_EQ(moveThenScale * Float4::ones(), (Float4{3.0f, 5.0f, 7.0f, 1.0f}));
    // Subtracting (0, 0, 0, 1) from ones leaves w = 0, which marks a direction, so the translation
    // must have no effect.
    EXPECT_EQ(Float4x4::translation({1.0f, 2.0f, 3.0f}) * Float4::subtract(Float4::ones(), {0, 0, 0, 1}),
        (Float4{1.0f, 1.0f, 1.0f, 0.0f}));

    Float4x4 fromColumns = Float4x4::fromColumns({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    // The three-component columns are extended with w = 0 and the last column becomes (0, 0, 0,
    // 1), which makes the matrix a pure linear map.
    EXPECT_EQ(fromColumns.c1, (Float4{4, 5, 6, 0}));
    EXPECT_EQ(fromColumns.c3, (Float4{0, 0, 0, 1}));
    EXPECT_EQ(fromColumns * (Float4{1, 0, 0, 1}), (Float4{1, 2, 3, 1}));
}

// The run-time product is vectorised; the compile-time one is the plain column sums. Both must
// give the same bits, rounding, signed zeros and non-finite lanes included.
TEST(MatrixTest, RunTimeProductEqualsTheColumnSumsBitForBit)
{
    // The lanes are picked to expose differences in evaluation: 3e-39 is subnormal, −0.0 tests
    // signs, the 1e30 pairs make rounding depend on the order of the sums, and the infinity in b
    // spreads through its whole result column.
    static constexpr Float4x4 a{
        {0.1f, -2.5f, 3e-39f, 1.0f}, {7.0f, 0.3f, -0.0f, 2.0f}, {1e30f, -1e30f, 0.7f, 0.0f}, {0.2f, 0.4f, 0.8f, 1.6f}};
    static constexpr Float4x4 b{
        {1.3f, -0.0f, 2.0f, 1e-3f}, {inf, 1.0f, 0.0f, -1.0f}, {0.9f, 1e30f, -3.0f, 0.5f}, {-0.1f, 0.0f, 0.0f, 1.0f}};
    // constexpr forces this product to be evaluated by the compiler, which selects the plain path.
    static constexpr Float4x4 atCompileTime = a * b;
    volatile float keep = 0.0f; // the operands are read at run time
    Float4x4 left = a, right = b;
    // Adding a volatile zero keeps the compiler from folding the product. It leaves the value's
    // bits alone because c0.x is 0.1; a lane holding −0.0 would turn into +0.0.
    left.c0.x += keep;
    const Float4x4 atRunTime = left * right;
    const Float4* lanes[2][4] = {{&atCompileTime.c0, &atCompileTime.c1, &atCompileTime.c2, &atCompileTime.c3},
        {&atRunTime.c0, &atRunTime.c1, &atRunTime.c2, &atRunTime.c3}};
    // Bytes are compared because == treats −0.0 and 0.0 as equal and would hide a lost sign.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(std::memcmp(lanes[0][column], lanes[1][column], sizeof(Float4)), 0) << "column " << column;
}

TEST(MatrixTest, RotationsTurnCounterClockwiseAboutTheirAxis)
{
    float quarter = std::numbers::pi_v<float> / 2.0f;
    // Counter-clockwise is seen with the axis pointing at the viewer: about x, y goes to z; about
    // y, z goes to x and therefore x to −z.
    EXPECT_TRUE(near(Float3x3::xRotation(quarter) * Float3{0, 1, 0}, {0, 0, 1}));
    EXPECT_TRUE(near(Float3x3::yRotation(quarter) * Float3{0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(near(Float3x3::yRotation(quarter) * Float3::unitX(), {0, 0, -1}));
}

TEST(QuaternionTest, MatrixOfIdentityAndOfQuarterTurnAboutY)
{
    EXPECT_EQ(Quaternion::identity().asFloat3x3(), Float3x3::identity());
    // A quaternion holds the half angle: sin 45° = cos 45° = 0.70710678 stands for a turn of 90
    // degrees about y.
    Quaternion quarterY = Quaternion::fromFloat4({0.0f, 0.70710678f, 0.0f, 0.70710678f});
    EXPECT_TRUE(near(quarterY.asFloat3x3() * Float3::unitX(), {0, 0, -1}));
    EXPECT_TRUE(near(quarterY.asFloat3x3(), Float3x3::yRotation(std::numbers::pi_v<float> / 2.0f)));
    // Not normalised first: a scaled quaternion gives a different matrix.
    EXPECT_NE(Quaternion::fromFloat4({0.0f, 1.4142135f, 0.0f, 1.4142135f}).asFloat3x3(), quarterY.asFloat3x3());
}

TEST(VectorTest, DistanceAndColorShading)
{
    EXPECT_EQ(Float2::distance({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
    Color c{0.96f, 0.5f, -0.2f, 0.3f};
    // The expected values match adding 0.08 and clamping to [0, 1]: 1.04 becomes 1 and −0.12
    // becomes 0. Darker halves each channel without clamping, so −0.2 gives −0.1, and lighter goes
    // halfway to 1, so −0.2 gives 0.4. Alpha stays at 0.3 in all three.
    EXPECT_TRUE(near(Color::slightlyLighter(c), {1.0f, 0.58f, 0.0f, 0.3f}));
    EXPECT_TRUE(near(Color::darker(c), {0.48f, 0.25f, -0.1f, 0.3f}));
    EXPECT_TRUE(near(Color::lighter(c), {0.98f, 0.75f, 0.4f, 0.3f}));
}

TEST(Boolean4HashTest, FoldsTheLaneHashesInOrder)
{
    // Each step multiplies the running hash by 1664525 and adds the next lane's hash, 0 for false.
    // The last lane is therefore added unmultiplied and lane order matters. The 64-bit type
    // matters too: with all lanes true the product exceeds 64 bits and wraps.
    constexpr std::uint64_t trueHash = 0x688990c0u;
    EXPECT_EQ(boolean4Hash(Boolean4::fromBools(false, false, false, false)), 0u);
    EXPECT_EQ(boolean4Hash(Boolean4::fromBools(false, false, false, true)), trueHash);
    EXPECT_EQ(boolean4Hash(Boolean4::fromBools(false, false, true, false)), trueHash * 1664525u);
    EXPECT_EQ(boolean4Hash(Boolean4::fromBools(true, true, true, true)),
        ((trueHash * 1664525u + trueHash) * 1664525u + trueHash) * 1664525u + trueHash);
    // The lanes' low bits are 0, 0, 0 and 1, so this equals the hash of false, false, false, true
    // even though every lane is nonzero.
    EXPECT_EQ(boolean4Hash({{0xfffffffeu, 2u, 4u, 3u}}), trueHash) << "only bit 0 of a lane counts";
}

TEST(FloatConversionTest, TruncationIsDefinedForEveryInput)
{
    // A plain cast is undefined for NaN and for values outside the int32 range, so NaN must give 0
    // and the rest must saturate. 2147483520 is the largest float below 2³¹ and has to pass
    // through unchanged.
    struct Case {
        float value;
        std::int32_t expected;
    } cases[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {nan, 0},
        {3e9f, INT32_MAX},
        {-3e9f, INT32_MIN},
        {inf, INT32_MAX},
        {-inf, INT32_MIN},
        {-2147483648.0f, INT32_MIN},
        {2147483520.0f, 2147483520},
    };
    for (const Case& c : cases)
        EXPECT_EQ(truncateToInt32(c.value), c.expected) << c.value;
}

TEST(FloatConversionTest, UnitToByteClampsThenTruncates)
{
    // The scaled value is truncated, not rounded: 0.999 · 255 = 254.7 gives 254 and 0.5 · 255 =
    // 127.5 gives 127. Only inputs of 1 and above reach 255 exactly.
    struct Case {
        float value;
        int expected;
    } cases[] = {{0.999f, 254}, {0.5f, 127}, {1.5f, 255}, {-1.0f, 0}, {nan, 0}, {inf, 255}, {1.0f, 255}, {0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(unitToByte(c.value), c.expected) << c.value;
}

} // namespace
} // namespace MathTest
