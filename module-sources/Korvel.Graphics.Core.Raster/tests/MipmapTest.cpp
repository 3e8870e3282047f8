/*
 * Checks how a TextureData with one level is turned into a chain of smaller levels, and the box
 * filters that average the pixels. The tests build a small texture, generate a chain from it and
 * read single levels back as bytes. The entry points give an empty pointer when there is nothing
 * to make or the format is not handled, so a caller has to test the result. Expected bytes are
 * averages worked out by hand, so a change in rounding or in which pixels a filter sees shows up
 * here.
 */
#include "Korvel.Graphics.Core.Raster/Raster/MipmapFilters.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::ByteBlock;
using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::TextureData;

// A one-level texture whose level 0 rows are given tightly packed.
SharedPointer<TextureData> texture(
    std::uint32_t format, std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& pixels = {})
{
    auto result = TextureData::create();
    result->type = Korvel::Graphics::Raster::TextureType::TwoDimensional;
    result->pixelFormat = result->srgbPixelFormat = format;
    result->width = width;
    result->height = height;
    result->depth = result->mipLevelCount = result->layerCount = 1;
    // The layout is computed from the fields set above and yields the total size and the level
    // records used below, so it has to come after the former and before the latter.
    EXPECT_TRUE(result->computeLayout());
    result->data = ByteBlock::zeroed(result->totalDataSize);
    const std::uint32_t rowBytes = PixelFormat(format).bytesPerPixel() * width;
    // The given rows follow each other directly while the level's rows lie pitch bytes apart,
    // hence a copy per row. Without pixels the loop does not run and the level stays zero.
    for (std::uint32_t y = 0; y < height && !pixels.empty(); ++y)
        std::memcpy(result->data.data() + y * result->levelsData.at(0).pitch, pixels.data() + y * rowBytes, rowBytes);
    return result;
}

// Takes count bytes straight from the start of the level, with no regard for row padding. The
// tests ask for one row at most.
std::vector<std::uint8_t> levelBytes(const TextureData& t, std::uint32_t level, std::uint32_t count)
{
    const auto& record = t.level(0, level);
    return {t.data.data() + record.offset, t.data.data() + record.offset + count};
}

TEST(MipmapTest, ChainLengthFollowsTheLargestExtent)
{
    struct Case {
        // Extents halve and round down but stop at 1: 5 x 3 goes to 2 x 1 and then 1 x 1, three
        // levels; 256 x 1 needs nine.
        std::uint32_t width, height, levels;
    } cases[] = {{4, 4, 3}, {5, 3, 3}, {1, 7, 3}, {256, 1, 9}};
    for (const Case& c : cases) {
        auto chain = texture(PixelFormat::R8G8B8A8_UNORM, c.width, c.height)->generateMipmapsLinear();
        ASSERT_TRUE(chain) << c.width << "x" << c.height;
        EXPECT_EQ(chain->mipLevelCount, c.levels);
        EXPECT_EQ(chain->level(0, c.levels - 1).width, 1u);
        EXPECT_EQ(chain->level(0, c.levels - 1).height, 1u);
    }
}

TEST(MipmapTest, NothingToDoGivesEmpty)
{
    // The empty results have different causes: a 1 x 1 texture is already the last level, BC1 has
    // no single pixels to average, R8 is not handled, and the last texture already has its levels.
    EXPECT_FALSE(texture(PixelFormat::R8G8B8A8_UNORM, 1, 1)->generateMipmapsLinear());
    EXPECT_FALSE(texture(PixelFormat::BC1_UNORM, 8, 8)->generateMipmapsLinear());
    EXPECT_FALSE(texture(PixelFormat::R8_UNORM, 8, 8)->generateMipmapsLinear());
    auto chain = texture(PixelFormat::R8G8B8A8_UNORM, 4, 4)->generateMipmapsLinear();
    EXPECT_FALSE(chain->generateMipmapsLinear());
}

TEST(MipmapTest, BaseLevelIsCopiedAndRecordFieldsKept)
{
    auto source = texture(PixelFormat::R8G8B8A8_UNORM, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    // Swizzle and sRGB format are set to values of their own, so a chain that filled in defaults,
    // or took the sRGB format from pixelFormat, would be noticed.
    source->swizzle = {6, 4, 5, 2};
    source->srgbPixelFormat = PixelFormat::R8G8B8A8_UNORM_SRGB;
    auto chain = source->generateMipmapsLinear();
    EXPECT_EQ(levelBytes(*chain, 0, 8), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(chain->swizzle, source->swizzle);
    EXPECT_EQ(chain->srgbPixelFormat, PixelFormat::R8G8B8A8_UNORM_SRGB);
    // The row of height 1 is not halved: pixels 0 and 1, rounded half up.
    EXPECT_EQ(levelBytes(*chain, 1, 4), (std::vector<std::uint8_t>{3, 4, 5, 6}));
}

TEST(MipmapTest, OddLevelsAverageTheirLastColumnAndRow)
{
    // 5 x 1 gray-in-red: the second pixel of level 1 averages columns 2, 3 and 4.
    std::vector<std::uint8_t> row;
    // 0 and 30 average to 15; 60, 90 and 240 to 130. Without the third column the second pixel
    // would be 75 and the bright edge would be lost.
    for (std::uint8_t value : {0, 30, 60, 90, 240})
        row.insert(row.end(), {value, 0, 0, 255});
    auto chain = texture(PixelFormat::R8G8B8A8_UNORM, 5, 1, row)->generateMipmapsLinear();
    ASSERT_EQ(chain->level(0, 1).width, 2u);
    EXPECT_EQ(levelBytes(*chain, 1, 8), (std::vector<std::uint8_t>{15, 0, 0, 255, 130, 0, 0, 255}));
    // Level 2 (1 x 1) averages both pixels of level 1.
    EXPECT_EQ(levelBytes(*chain, 2, 1)[0], 73);

    // 3 x 3 folds into one pixel that sees all nine.
    std::vector<std::uint8_t> square(27, 0);
    square[26] = 90; // blue of the bottom-right pixel
    auto folded = texture(PixelFormat::R8G8B8_UNORM, 3, 3, square)->generateMipmapsLinear();
    // The single 90 is spread over nine pixels and gives 10. Had the last row or column been
    // dropped, the result would be 0.
    EXPECT_EQ(levelBytes(*folded, 1, 3), (std::vector<std::uint8_t>{0, 0, 10}));
}

TEST(MipmapTest, FilterArithmetic)
{
    // The samples have four bytes so that both filter widths can share them; the three-byte
    // filters leave the last byte aside.
    const std::uint8_t a[4] = {0, 0, 0, 0}, b[4] = {1, 0, 0, 255}, c[4] = {1, 0, 0, 255}, d[4] = {1, 255, 0, 255};
    const std::uint8_t* samples[4] = {a, b, c, d};
    std::uint8_t out[4];
    Korvel::Graphics::Raster::fourByteBoxFilter(out, samples, 4);
    EXPECT_EQ(out[0], 1); // floor(0.75 + 0.5)
    Korvel::Graphics::Raster::threeByteSrgbBoxFilter(out, samples, 4);
    // Only d, the last sample, has any green, so a filter that skipped it would give 0.
    EXPECT_GT(out[1], 0); // every sample's green takes part

    const std::uint8_t up[3] = {128, 128, 255};
    // Four equal normals must come back unchanged, so decoding, normalising and encoding again may
    // not drift by a step.
    const std::uint8_t* normals[4] = {up, up, up, up};
    Korvel::Graphics::Raster::threeByteNormalFilter(out, normals, 4);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 3), (std::vector<std::uint8_t>{128, 128, 255}));

    // Opposite normals cancel; the result is the flat vector, not a division by zero.
    const std::uint8_t left[3] = {0, 128, 128}, right[3] = {255, 128, 128};
    const std::uint8_t* opposite[2] = {left, right};
    Korvel::Graphics::Raster::threeByteNormalFilter(out, opposite, 2);
    EXPECT_EQ(out[0], 128);
}

TEST(MipmapTest, EntryPointsChooseTheirFilters)
{
    // Linear on pixelFormat, sRGB on srgbPixelFormat: a mid-grey sRGB average differs.
    auto source = texture(PixelFormat::R8G8B8A8_UNORM, 2, 1, {0, 0, 0, 255, 255, 255, 255, 255});
    source->srgbPixelFormat = PixelFormat::R8G8B8A8_UNORM_SRGB;
    // Black and white average to 127.5, stored as 128. Averaged as light and encoded again as
    // sRGB, the same pair gives 187.
    EXPECT_EQ(levelBytes(*source->generateMipmapsLinear(), 1, 1)[0], 128);
    EXPECT_EQ(levelBytes(*source->generateMipmapsSrgb(), 1, 1)[0], 187);
    EXPECT_TRUE(source->generateNormalMapMipmaps());
    // This format also has four bytes per pixel, so the refusal must come from the format itself,
    // not from its size.
    EXPECT_FALSE(texture(PixelFormat::R16G16_UNORM, 2, 2)->generateNormalMapMipmaps());
}

} // namespace
