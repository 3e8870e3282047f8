/*
 * Tests how a texture's fields become level records, how a form becomes a texture, and how
 * three-byte pixels become four-byte ones. The layout tests fill in the fields and then call
 * computeLayout, which derives offsets and sizes from them. The later tests start from a form,
 * since fromForm gives a texture whose layout and bytes are already in place.
 */
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::TextureData;
using Korvel::Graphics::Raster::TextureDataLevel;

// The fields must be set before computeLayout reads them. The check is an EXPECT because gtest's
// ASSERT macros return without a value, which does not compile in a function that returns a
// pointer.
SharedPointer<TextureData> laidOut(std::uint32_t format, std::uint32_t width, std::uint32_t height, std::uint32_t depth,
    std::uint32_t levels, std::uint32_t layers)
{
    auto texture = TextureData::create();
    texture->pixelFormat = format;
    texture->width = width;
    texture->height = height;
    texture->depth = depth;
    texture->mipLevelCount = levels;
    texture->layerCount = layers;
    EXPECT_TRUE(texture->computeLayout());
    return texture;
}

TEST(TextureDataLayoutTest, LevelRecords)
{
    // The fourth number of a record is the row pitch; the last two are offset and data size. RGBA8
    // at 5x3 takes 5 * 4 = 20 bytes a row and 60 in all, so level 1 starts at 60 and level 2 at 60
    // + 8 = 68. BC1 at 6x6 rounds up to 2x2 blocks of 8 bytes, giving 32. R8 at width 2 still has
    // a pitch of 4, because rows are padded to four bytes.
    struct Case {
        const char* name;
        std::uint32_t format, width, height, depth, levels, layers;
        std::vector<TextureDataLevel> expected;
        std::uint32_t total;
    } cases[] = {
        {"RGBA8 5x3, 3 levels", PixelFormat::R8G8B8A8_UNORM, 5, 3, 1, 3, 1,
            {{5, 3, 1, 20, 5, 3, 1, 60, 0, 60}, {2, 1, 1, 8, 2, 1, 1, 8, 60, 8}, {1, 1, 1, 4, 1, 1, 1, 4, 68, 4}}, 72},
        {"BC1 6x6, 2 levels", PixelFormat::BC1_UNORM, 6, 6, 1, 2, 1,
            {{6, 6, 1, 16, 2, 2, 1, 32, 0, 32}, {3, 3, 1, 8, 1, 1, 1, 8, 32, 8}}, 40},
        {"BC5 6x6, 2 levels", PixelFormat::BC5_UNORM, 6, 6, 1, 2, 1,
            {{6, 6, 1, 32, 2, 2, 1, 64, 0, 64}, {3, 3, 1, 16, 1, 1, 1, 16, 64, 16}}, 80},
        {"R8 volume 4x4x4, 3 levels", PixelFormat::R8_UNORM, 4, 4, 4, 3, 1,
            {{4, 4, 4, 4, 4, 4, 4, 16, 0, 64}, {2, 2, 2, 4, 2, 2, 2, 8, 64, 16}, {1, 1, 1, 4, 1, 1, 1, 4, 80, 4}}, 84},
    };
    for (const Case& c : cases) {
        auto texture = laidOut(c.format, c.width, c.height, c.depth, c.levels, c.layers);
        // Ends the test on a count mismatch, so the loop below cannot index past the records.
        ASSERT_EQ(texture->levelsData.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(texture->levelsData.at(i), c.expected[i]) << c.name << " level " << i;
        EXPECT_EQ(texture->totalDataSize, c.total) << c.name;
    }
}

TEST(TextureDataLayoutTest, CubeFacesFollowEachOther)
{
    auto cube = laidOut(PixelFormat::R8G8B8A8_UNORM, 4, 4, 1, 1, 6);
    ASSERT_EQ(cube->levelsData.size(), 6u);
    for (std::uint32_t face = 0; face < 6; ++face) {
        // A 4x4 RGBA8 face takes 4 * 4 * 4 = 64 bytes, so the last face starts at 320.
        EXPECT_EQ(cube->level(face, 0).offset, face * 64);
        EXPECT_EQ(cube->level(face, 0).dataSize, 64u);
    }
}

TEST(TextureDataLayoutTest, SizesBeyond32BitsGiveNoLayout)
{
    auto texture = TextureData::create();
    texture->pixelFormat = PixelFormat::R32G32B32A32_FLOAT;
    // 2^15 * 2^15 pixels of 16 bytes make 2^34 bytes, too many for a 32-bit size. The failed
    // layout must leave no partial records behind.
    texture->width = texture->height = 1u << 15;
    texture->depth = texture->mipLevelCount = texture->layerCount = 1;
    EXPECT_FALSE(texture->computeLayout());
    EXPECT_EQ(texture->totalDataSize, 0u);
    EXPECT_EQ(texture->levelsData.size(), 0u);

    // The image itself is now small, so the failure comes from the level count alone.
    texture->width = texture->height = 4;
    texture->mipLevelCount = 0xffffffff;
    EXPECT_FALSE(texture->computeLayout());
}

TEST(TextureDataTest, FromFormPairsFormatsAndCopiesRows)
{
    auto srgb = Form::create({2, 2}, PixelFormat::R8G8B8A8_UNORM_SRGB);
    auto fromSrgb = TextureData::fromForm(*srgb);
    EXPECT_EQ(fromSrgb->type, Korvel::Graphics::Raster::TextureType::TwoDimensional);
    EXPECT_EQ(fromSrgb->pixelFormat, PixelFormat::R8G8B8A8_UNORM);
    EXPECT_EQ(fromSrgb->srgbPixelFormat, PixelFormat::R8G8B8A8_UNORM_SRGB);
    EXPECT_EQ(fromSrgb->totalDataSize, 16u);

    // A format without an sRGB partner stands in both fields.
    auto snorm = TextureData::fromForm(*Form::create({1, 1}, PixelFormat::R8G8B8_SNORM));
    EXPECT_EQ(snorm->pixelFormat, PixelFormat::R8G8B8_SNORM);
    EXPECT_EQ(snorm->srgbPixelFormat, PixelFormat::R8G8B8_SNORM);

    // A tight three-byte pitch: each level row gets 9 bytes and keeps its last 3 zero.
    auto tight = Form::createWithPitch({3, 2}, PixelFormat::R8G8B8_UNORM, 9);
    // Counting from 1 means that a zero in the result can only be padding.
    for (std::size_t i = 0; i < 18; ++i)
        tight->pixels.data()[i] = std::uint8_t(i + 1);
    auto texture = TextureData::fromForm(*tight);
    ASSERT_EQ(texture->level(0, 0).pitch, 12u);
    const std::vector<std::uint8_t> expected = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(texture->data.data(), texture->data.data() + 24), expected);
}

TEST(TextureDataTest, ConvertedForUploadExpandsThreeByteFormats)
{
    struct Case {
        std::uint32_t format, linear, srgb;
    } cases[] = {
        {PixelFormat::R8G8B8_UNORM_SRGB, 28, 29},
        {PixelFormat::R8G8B8_UNORM, 28, 29},
        {PixelFormat::R8G8B8_SNORM, 31, 31},
        {PixelFormat::B8G8R8_UNORM, 87, 91},
    };
    // The first two rows expect the same pair: the sRGB and the linear source format both lead to
    // both upload variants. The added fourth byte is 255, and the colour bytes keep their order.
    for (const Case& c : cases) {
        auto form = Form::createWithPitch({2, 1}, c.format, 6);
        const std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
        std::memcpy(form->pixels.data(), bytes, 6);
        auto texture = TextureData::fromForm(*form);
        texture->pixelFormat = c.format; // as a reader would leave it
        auto uploaded = texture->convertedForUpload();
        ASSERT_TRUE(uploaded) << c.format;
        EXPECT_EQ(uploaded->pixelFormat, c.linear);
        EXPECT_EQ(uploaded->srgbPixelFormat, c.srgb);
        EXPECT_EQ(std::vector<std::uint8_t>(uploaded->data.data(), uploaded->data.data() + 8),
            (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
    }
    // Four-byte pixels need no expansion, so the answer is empty.
    EXPECT_FALSE(TextureData::fromForm(*Form::create({1, 1}, PixelFormat::R8G8B8A8_UNORM))->convertedForUpload());
}

} // namespace
