/*
 * Checks what PixelFormat derives from a bare format number: the size of a pixel, the linear or
 * sRGB twin, and the conversion between stored bytes and a Float4 colour. Nearly every test is a
 * table run through one loop that prints the number on failure. Numbers the class does not know
 * are part of the contract: they have size 0, are their own twin, load as zero and store nothing.
 * Loading and storing are tied together at the end, and the packing of four pixels at once is held
 * to the bytes that storeColor writes.
 */
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Unorm8Pixels.hpp"

#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

namespace {

using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Raster::PixelFormat;

// A second range of formats has 0xff in its top byte, which keeps it clear of the small numbers:
// own(1) is 0xff000001.
constexpr std::uint32_t own(std::uint32_t index)
{
    return 0xff000000u | index;
}

// Compares without tolerance and prints both colours on failure. A NaN equals nothing, itself
// included, so expected colours must not contain one.
testing::AssertionResult sameColor(Float4 a, Float4 b)
{
    if (a == b)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                       << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

TEST(PixelFormatTest, BytesPerPixel)
{
    // Many rows are the first or last number of a run with one size, where an error by one in a
    // range would show: 47 has 4 bytes, 48 has 2. Size 0 means that no size per pixel exists, and
    // Form::create refuses such formats.
    struct Case {
        std::uint32_t format, bytes;
    } cases[] = {
        {0, 0},
        {1, 16},
        {4, 16},
        {5, 12},
        {8, 12},
        {9, 8},
        {20, 8},
        {21, 8},
        {22, 8},
        {23, 4},
        {28, 4},
        {43, 4},
        {44, 4},
        {46, 4},
        {47, 4},
        {48, 2},
        {59, 2},
        {60, 1},
        {65, 1},
        {66, 0},
        {69, 0},
        {85, 2},
        {86, 2},
        {87, 4},
        {88, 4},
        {89, 0},
        {90, 4},
        {93, 4},
        {94, 0},
        {99, 0},
        {200, 0},
        {257, 0},
        {own(1), 3},
        {own(3), 3},
        {own(5), 3},
        {own(6), 2},
        {own(7), 2},
        {own(8), 0},
        {own(0xd), 0},
        {own(0xe), 1},
        {own(0xf), 2},
        {own(0x10), 0},
        {0xffffffff, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelFormat(c.format).bytesPerPixel(), c.bytes) << c.format;
    for (std::uint32_t blockCompressed = 70; blockCompressed <= 84; ++blockCompressed)
        EXPECT_EQ(PixelFormat(blockCompressed).bytesPerPixel(), 0u) << blockCompressed;
}

TEST(PixelFormatTest, LinearAndSrgbTwins)
{
    // The distance to the twin varies: 28 pairs with 29, but 87 with 91 and 88 with 93. Nor does
    // an odd or even number tell the side, as own(1) and own(4) are both linear.
    struct Case {
        std::uint32_t linear, srgb;
    } pairs[] = {
        {28, 29},
        {71, 72},
        {74, 75},
        {77, 78},
        {87, 91},
        {88, 93},
        {200, 201},
        {202, 203},
        {204, 205},
        {230, 231},
        {244, 245},
        {256, 257},
        {own(1), own(2)},
        {own(4), own(5)},
        {own(6), own(7)},
        {own(8), own(9)},
        {own(0xa), own(0xb)},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(PixelFormat(c.linear).asSrgb(), c.srgb) << c.linear;
        EXPECT_EQ(PixelFormat(c.srgb).asLinear(), c.linear) << c.srgb;
        // Asking for the side a format is already on must change nothing, so callers can convert
        // without checking first.
        EXPECT_EQ(PixelFormat(c.linear).asLinear(), c.linear) << c.linear;
        EXPECT_EQ(PixelFormat(c.srgb).asSrgb(), c.srgb) << c.srgb;
    }
    // Formats without a twin come back unchanged in both directions. Several sit right beside a
    // pair, such as 27 before 28 and 258 after 257, to catch ranges that reach too far.
    for (std::uint32_t alone : {0u, 27u, 61u, 89u, 90u, 92u, 206u, 229u, 258u, own(3), own(0xc), own(0xd)}) {
        EXPECT_EQ(PixelFormat(alone).asSrgb(), alone) << alone;
        EXPECT_EQ(PixelFormat(alone).asLinear(), alone) << alone;
    }
}

TEST(PixelFormatTest, LoadColorPerFormat)
{
    const std::uint8_t bytes[4] = {10, 20, 30, 40};
    const std::uint8_t negative[1] = {0x81}; // -127
    const std::uint8_t signedRgb[3] = {0x81, 0, 127};
    // The fourth value must not leak into formats with fewer channels: their alpha is 1, not 7.
    const float floats[4] = {0.5f, -2.0f, 3.0f, 7.0f};
    auto u = [](float a, float b, float c, float d) { return Float4{a, b, c, d} / 255.0f; };
    using Korvel::Graphics::Math::srgba8ToLinearColor;
    // The pixel is a void pointer because rows point at bytes or at floats. Missing colours read
    // as 0 and missing alpha as 1, except that format 65 holds alpha alone and reads as white.
    // Formats 62 and 64 keep their integers, 10 and -127, while 63 scales -127 to -1. An empty
    // expected colour marks a format that loadColor does not decode.
    struct Case {
        std::uint32_t format;
        const void* pixel;
        Float4 expected;
    } cases[] = {
        {1, floats, {0.5f, -2, 3, 7}},
        {2, floats, {0.5f, -2, 3, 7}},
        {5, floats, {0.5f, -2, 3, 1}},
        {6, floats, {0.5f, -2, 3, 1}},
        {15, floats, {0.5f, -2, 0, 1}},
        {16, floats, {0.5f, -2, 0, 1}},
        {39, floats, {0.5f, 0, 0, 1}},
        {41, floats, {0.5f, 0, 0, 1}},
        {27, bytes, u(10, 20, 30, 40)},
        {28, bytes, u(10, 20, 30, 40)},
        {29, bytes, srgba8ToLinearColor(10, 20, 30, 40)},
        {87, bytes, u(30, 20, 10, 40)},
        {88, bytes, u(30, 20, 10, 40)},
        {90, bytes, u(30, 20, 10, 40)},
        {92, bytes, u(30, 20, 10, 40)},
        {91, bytes, srgba8ToLinearColor(30, 20, 10, 40)},
        {93, bytes, srgba8ToLinearColor(30, 20, 10, 40)},
        {60, bytes, {10 / 255.0f, 0, 0, 1}},
        {61, bytes, {10 / 255.0f, 0, 0, 1}},
        {62, bytes, {10, 0, 0, 1}},
        {63, negative, {-1, 0, 0, 1}},
        {64, negative, {-127, 0, 0, 1}},
        {65, bytes, {1, 1, 1, 10 / 255.0f}},
        {3, bytes, {}},
        {10, bytes, {}},
        {30, bytes, {}},
        // The three-byte formats read as opaque.
        {own(1), bytes, u(10, 20, 30, 255)},
        {own(2), bytes, srgba8ToLinearColor(10, 20, 30, 255)},
        {own(3), signedRgb, {-1, 0, 1, 1}},
        {own(4), bytes, u(30, 20, 10, 255)},
        {own(5), bytes, srgba8ToLinearColor(30, 20, 10, 255)},
        {own(6), bytes, {}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameColor(PixelFormat(c.format).loadColor(c.pixel), c.expected)) << c.format;
}

TEST(PixelFormatTest, DecodeOrZeroGivesZeroForIntegerFormats)
{
    // Sixteen bytes cover the largest pixel in the size table, so every format listed here reads
    // within the array.
    const std::uint8_t bytes[16] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160};
    const std::uint32_t integerFormats[] = {
        3, 4, 7, 8, 12, 14, 17, 18, 25, 30, 32, 36, 38, 42, 43, 47, 50, 52, 57, 59, 62, 64};
    for (std::uint32_t format : integerFormats)
        EXPECT_TRUE(sameColor(PixelFormat(format).decodeOrZero(bytes), {})) << format;
    // loadColor does give a colour for format 62, so the zero above is the work of decodeOrZero
    // and not of a missing decoder.
    EXPECT_FALSE(sameColor(PixelFormat(62).loadColor(bytes), {}));
    // Formats outside the integer list must pass through unchanged. Read as floats for format 2,
    // these bytes hold no NaN, which would fail the exact comparison.
    for (std::uint32_t format : {2u, 28u, 29u, 61u, 63u, 65u, 87u, 91u})
        EXPECT_TRUE(sameColor(PixelFormat(format).decodeOrZero(bytes), PixelFormat(format).loadColor(bytes))) << format;
}

TEST(PixelFormatTest, StoreColorClampsAndTruncates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Float4 color{0.999f, 0.5f, 1.5f, -1.0f};
    // The reference colour is clamped by hand, 1.5 to 1 and -1 to 0, because storeColor is
    // expected to clamp before it encodes. Red is in the lowest byte of the result.
    const std::uint32_t srgb = Korvel::Graphics::Math::colorToSrgba8({0.999f, 0.5f, 1.0f, 0.0f});
    const std::uint8_t r = srgb & 0xff, g = (srgb >> 8) & 0xff, b = (srgb >> 16) & 0xff;
    using Bytes = std::array<std::uint8_t, 4>;
    // Truncation decides the values: 0.999 * 255 is 254.7 and becomes 254, and 0.5 gives 127, not
    // 128. A NaN is stored as 0. For the signed format 0.999 * 127 is 126.9, so it gives 126, and
    // its negative -126, which is 0x82.
    struct Case {
        std::uint32_t format;
        Float4 color;
        Bytes expected;
    } cases[] = {
        {28, color, {254, 127, 255, 0}},
        {27, color, {254, 127, 255, 0}},
        {87, color, {255, 127, 254, 0}},
        {88, color, {255, 127, 254, 0}},
        {90, color, {255, 127, 254, 0}},
        {92, color, {255, 127, 254, 0}},
        {29, color, {r, g, b, 0}},
        {91, color, {b, g, r, 0}},
        {93, color, {b, g, r, 0}},
        {28, {nan, 1.001f, 0, nan}, {0, 255, 0, 0}},
        {29, {1.001f, 0.5f, 0, 1.2f}, {255, 187, 0, 255}},
        // The three-byte formats write three bytes and drop alpha.
        {own(1), color, {254, 127, 255, 4}},
        {own(4), color, {255, 127, 254, 4}},
        {own(2), color, {r, g, b, 4}},
        {own(5), color, {b, g, r, 4}},
        // Signed: clamped to [-1, 1], scaled by 127 and truncated toward zero; NaN gives 0.
        {own(3), {-2.0f, -0.999f, nan, 0}, {0x81, 0x82, 0, 4}},
        {own(3), {0.999f, 1.0f, 0.5f, 0}, {126, 127, 63, 4}},
    };
    for (const Case& c : cases) {
        // The pixel starts as 1, 2, 3, 4, so a 4 still standing in the last place shows that a
        // three-byte format wrote no fourth byte.
        Bytes pixel{1, 2, 3, 4};
        PixelFormat(c.format).storeColor(c.color, pixel.data());
        EXPECT_EQ(pixel, c.expected) << c.format;
    }
}

// The renderer packs four pixels at once; the bytes must be storeColor's, pixel by pixel.
TEST(PixelFormatTest, FourPixelsPackAsStoreColorWritesEach)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The array gives the packing function sixteen floats in a row, aligned to 16 bytes as aligned
    // SSE loads require. The values probe the edges: out of range, NaN, negative zero, and 0.004
    // and 0.996, which scale to 1.02 and 253.98 and so tell truncation from rounding.
    alignas(16) const Float4 colors[4] = {
        {0.999f, 0.5f, 1.5f, -1.0f}, {nan, 1.0f, 0.0f, 0.25f}, {-0.0f, 0.004f, 0.996f, 2.0f}, {0.1f, 0.2f, 0.3f, 0.4f}};
    for (std::uint32_t format : {28u, 87u}) {
        std::uint8_t expected[16];
        for (int i = 0; i < 4; ++i)
            PixelFormat(format).storeColor(colors[i], expected + 4 * i);
        std::uint8_t packed[16];
        // The unaligned store is needed because packed is a plain byte array with no promised
        // alignment. The flag passed below selects blue-first order, which is true for 87 and
        // false for 28.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(packed),
            Korvel::Graphics::Raster::unorm8x4Pixels(&colors[0].x, format == PixelFormat::B8G8R8A8_UNORM));
        EXPECT_EQ(std::memcmp(packed, expected, sizeof packed), 0) << format;
    }
}

TEST(PixelFormatTest, StoreColorLeavesOtherFormatsUntouched)
{
    // Loading and storing do not cover the same formats: 2, 61 and 65 can be loaded, yet a store
    // leaves their bytes alone. The buffer is as long as the largest pixel, so a stray write of
    // any size would be seen.
    for (std::uint32_t format : {0u, 2u, 30u, 61u, 65u, 71u, own(6), own(0xe)}) {
        std::array<std::uint8_t, 16> pixel;
        pixel.fill(0xab);
        PixelFormat(format).storeColor({0.5f, 0.5f, 0.5f, 0.5f}, pixel.data());
        for (std::uint8_t byte : pixel)
            EXPECT_EQ(byte, 0xab) << format;
    }
}

TEST(PixelFormatTest, UnormStoreThenLoadStaysWithinOneStep)
{
    // Storing truncates, so a channel can lose almost a whole step of 1/255. The tolerance is
    // therefore a full step and not the half step that rounding would allow.
    for (std::uint32_t format : {28u, 87u}) {
        std::uint8_t pixel[4];
        Float4 color{0.2f, 0.4f, 0.6f, 0.8f};
        PixelFormat(format).storeColor(color, pixel);
        Float4 back = PixelFormat(format).loadColor(pixel);
        for (auto [a, b] : {std::pair{back.x, color.x}, {back.y, color.y}, {back.z, color.z}, {back.w, color.w}})
            EXPECT_NEAR(a, b, 1.0f / 255.0f) << format;
    }
}

} // namespace
