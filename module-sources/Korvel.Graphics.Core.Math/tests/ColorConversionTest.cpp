/*
 * Checks the colour conversions against known values, the sRGB formulas and inputs outside [0, 1].
 * The first tests cover the lookup tables and srgb8ToLinear, the later ones the functions that
 * convert whole colours, single channels and packed bytes. The unqualified srgbToLinear is the
 * colour function, whereas SrgbTables::srgbToLinear is the table.
 */
#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"

#include "MathTestSupport.hpp"

#include <cmath>
#include <limits>

namespace MathTest {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(SrgbTablesTest, KnownEntries)
{
    EXPECT_EQ(srgb8ToLinear(0), 0.0f);
    EXPECT_FLOAT_EQ(srgb8ToLinear(1), 0.000303527f);
    EXPECT_FLOAT_EQ(srgb8ToLinear(128), 0.21586050f);
    EXPECT_EQ(srgb8ToLinear(255), 1.0f);
    EXPECT_EQ(srgb8ToLinear(256 + 255), 1.0f) << "only the low 8 bits count";

    const auto& toSrgb = SrgbTables::linearToSrgb;
    // Entries 2 and 3 share byte 2 because 255 · 12.92 · i / 4095 gives 1.61 and 2.41, which both
    // round to 2. Entry 13 (0.00317) is the first one past the linear segment's end at 0.0031308.
    for (auto [index, byte] :
        {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}, {13, 10}, {1024, 137}, {2048, 188}, {4077, 255}})
        EXPECT_EQ(toSrgb[index], byte) << "entry " << index;
    // The step from 254 to 255 lies at linear 0.99555, or 4076.76 in table units, so 4077 must be
    // the first entry to hold 255.
    EXPECT_LT(toSrgb[4076], 255);
}

// The compile-time tables against the defining formulas evaluated with the C library.
TEST(SrgbTablesTest, EveryEntryMatchesTheFormula)
{
    for (int i = 0; i < 256; ++i) {
        double c = i / 255.0;
        double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        // Exact equality is possible because both sides are computed in double and only then
        // narrowed to float.
        EXPECT_EQ(SrgbTables::srgbToLinear[i], static_cast<float>(linear)) << "entry " << i;
    }
    for (int i = 0; i < 4096; ++i) {
        double c = i / 4095.0;
        double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
        EXPECT_EQ(SrgbTables::linearToSrgb[i], static_cast<int>(std::floor(255.0 * encoded + 0.5))) << "entry " << i;
    }
}

TEST(ColorConversionTest, SrgbToLinearDecodesColourAndKeepsAlpha)
{
    EXPECT_TRUE(near(srgbToLinear({0.5f, 0.5f, 0.5f, 0.5f}), {0.21404f, 0.21404f, 0.21404f, 0.5f}));
    // 0.04045 still belongs to the linear segment, hence the plain division; the alpha of 2 shows
    // that alpha is not clamped here.
    EXPECT_EQ(srgbToLinear({0.04045f, 0.0f, 1.0f, 2.0f}), (Float4{0.04045f / 12.92f, 0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(near(srgba8ToLinearColor(255, 255, 255, 128), {1.0f, 1.0f, 1.0f, 0.50196f}));
}

// Out-of-range values clamp to the ends of the table instead of failing (a clear colour of
// 1.001 must not end the program).
TEST(ColorConversionTest, LinearToSrgb8ClampsOutOfRangeValues)
{
    // 0.5 falls between entries, at 2047.5. Entry 2047 holds 187 and entry 2048 holds 188, so the
    // expected 187 requires the index to be truncated, not rounded.
    struct Case {
        float value;
        int expected;
    } cases[] = {
        {1.0f, 255},
        {1.0002f, 255},
        {1.0003f, 255},
        {1.001f, 255},
        {1e30f, 255},
        {inf, 255},
        {-0.0001f, 0},
        {-0.001f, 0},
        {-inf, 0},
        {nan, 0},
        {0.5f, 187},
        {0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linearToSrgb8(c.value), c.expected) << c.value;
}

TEST(ColorConversionTest, ColorToSrgba8PacksBytesInMemoryOrderWithSaturatedAlpha)
{
    EXPECT_EQ(colorToSrgba8({1.0f, 0.0f, 0.0f, 1.0f}), 0xff0000ffu);
    // Red is the lowest byte and alpha the highest. Linear 0.5 becomes 0xbb (187) in green, but
    // 0x7f (127) in alpha, which skips the sRGB curve and truncates 127.5.
    EXPECT_EQ(colorToSrgba8({0.0f, 0.5f, 1.0f, 0.5f}), 0x7fffbb00u);
    EXPECT_EQ(colorToSrgba8({1.5f, -1.0f, nan, 1.01f}) >> 24, 255u);
    EXPECT_EQ(colorToSrgba8({1.5f, -1.0f, nan, 1.01f}) & 0xffffffu, 0x0000ffu);
    EXPECT_EQ(colorToSrgba8({0.0f, 0.0f, 0.0f, nan}), 0u);
    EXPECT_EQ(colorToSrgba8({0.0f, 0.0f, 0.0f, -0.5f}), 0u);
}

} // namespace
} // namespace MathTest
