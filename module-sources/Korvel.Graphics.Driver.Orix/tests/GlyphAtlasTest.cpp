// The glyph atlas of the GPU driver: packing in rows, growth, glyph identity, the atlas texture
// on a recording device, and the cache of atlas faces.
#include "Korvel.Graphics.Driver.Orix/GpuGlyphAtlasCache.hpp"

#include "SizedGlyphFace.hpp"

#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using Math::Rectangle;

// Drives an atlas face over a fake source face and a recording device, and checks the exact
// rectangles, texels and uploads that follow. Each test fills the source's sizes first and then
// asks for glyphs, because the first request already packs the low code points. A request places
// the glyph in the atlas form, which needs no device, and getAtlasTexture then brings that form to
// the device. The last test goes through the cache, which hands out such faces by source face.
class GlyphAtlasTest : public ::testing::Test {
protected:
    Core::SharedPointer<GlyphAtlasFontFace> atlasFace()
    {
        // The face gets only a weak pointer, so the fixture decides how long the device lives.
        // Each call makes a fresh face with nothing packed.
        return Core::makeSharedObject<GlyphAtlasFontFace>(source, Core::WeakPointer<RenderingDevice>(device));
    }

    Rectangle rectangleOf(GlyphAtlasFontFace& face, std::uint32_t codePoint)
    {
        const Core::SharedPointer<AtlasGlyph> glyph = face.getGlyph(codePoint);
        EXPECT_TRUE(glyph) << "code point " << codePoint;
        // A missing glyph is reported above without ending the test; the empty rectangle then
        // fails the caller's comparison instead of a null glyph being read.
        return glyph ? glyph->getAtlasRectangle() : Rectangle::empty();
    }

    // Every texel of the rectangle holds the code point's fill, and the texel left of it is empty.
    static void expectPixelsOf(Raster::Form& atlas, const Rectangle& r, std::uint32_t codePoint)
    {
        const std::uint8_t fill = SizedGlyphFace::fillOf(codePoint);
        // Counted rather than expected texel by texel: a 2040 by 20 glyph has 40800 texels and
        // could otherwise fail with as many messages.
        int wrong = 0;
        // min is included and max is not, so {12, 1} to {17, 6} reads columns 12 to 16 of rows 1
        // to 5.
        for (auto y = std::int32_t(r.min.y); y < std::int32_t(r.max.y); ++y)
            for (auto x = std::int32_t(r.min.x); x < std::int32_t(r.max.x); ++x)
                wrong += atlas.row(y)[x] != fill;
        EXPECT_EQ(wrong, 0) << "texels of code point " << codePoint;
        // Needs min.x to be at least 1, which the empty column at the atlas's left edge provides.
        // The gap is looked at in the glyph's top row only.
        EXPECT_EQ(atlas.row(std::int32_t(r.min.y))[std::int32_t(r.min.x) - 1], 0) << "gap left of " << codePoint;
    }

    Core::SharedPointer<SizedGlyphFace> source = Core::makeSharedObject<SizedGlyphFace>();
    Core::SharedPointer<Testing::RecordingDevice> device = Core::makeSharedObject<Testing::RecordingDevice>();
};

TEST_F(GlyphAtlasTest, TheFirstRequestPacksCodePointsUpTo254AndAGlyph20HighMakesTheAtlas2048By32)
{
    source->sizes = {{'A', {10, 20}}, {300, {5, 5}}};
    const auto face = atlasFace();
    // Making the face packs nothing; the form appears once a glyph has been placed.
    EXPECT_FALSE(face->atlasForm());

    // 300 is asked first, yet 'A' was packed before it, at the corner one texel in.
    EXPECT_EQ(rectangleOf(*face, 300), Rectangle::minMax({12, 1}, {17, 6}));
    // 'A' covers columns 1 to 10 and column 11 stays empty, so 300 begins at 12 and ends at 12 + 5
    // = 17.
    EXPECT_EQ(rectangleOf(*face, 'A'), Rectangle::minMax({1, 1}, {11, 21}));
    const auto atlas = face->atlasForm();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->extent, (Math::Int2{2048, 32}));
    EXPECT_EQ(atlas->pixelFormat, 61u);
    expectPixelsOf(*atlas, rectangleOf(*face, 'A'), 'A');
    expectPixelsOf(*atlas, rectangleOf(*face, 300), 300);
    EXPECT_EQ(atlas->row(0)[1], 0) << "the first row stays empty";

    // The glyph keeps its source's metrics.
    const auto glyph = face->getGlyph('A');
    EXPECT_EQ(glyph->offset, (Math::Float2{1, -20}));
    EXPECT_EQ(glyph->advance, (Math::Float2{11, 0}));
    EXPECT_TRUE(glyph->isAtlasGlyph());
    EXPECT_FALSE(glyph->getForm());
}

TEST_F(GlyphAtlasTest, AGlyphThatWouldEndPastTexel2047StartsARowBelowTheTallestOfTheRowAbove)
{
    // 1 fills up to texel 2000, 2 ends exactly at texel 2046, 3 no longer fits.
    source->sizes = {{1, {2000, 8}}, {2, {45, 5}}, {3, {10, 12}}};
    const auto face = atlasFace();
    EXPECT_EQ(rectangleOf(*face, 1), Rectangle::minMax({1, 1}, {2001, 9}));
    EXPECT_EQ(rectangleOf(*face, 2), Rectangle::minMax({2002, 1}, {2047, 6}));
    // After glyph 2 the next free column would be 2048, so glyph 3 returns to column 1. Its row
    // starts at 1 + 8 + 1 = 10, below glyph 1, although glyph 2 already ends at 6.
    EXPECT_EQ(rectangleOf(*face, 3), Rectangle::minMax({1, 10}, {11, 22}));
    EXPECT_EQ(face->atlasForm()->extent, (Math::Int2{2048, 32}));
}

TEST_F(GlyphAtlasTest, GrowthKeepsThePixelsAlreadyPlacedAndReplacesTheTexture)
{
    source->sizes = {{1, {2040, 20}}, {300, {2040, 20}}, {301, {2040, 30}}};
    const auto face = atlasFace();
    // Kept from before the growth, so the pixel check further down also proves that the glyph did
    // not move.
    const Rectangle first = rectangleOf(*face, 1);

    const AtlasTexture small = face->getAtlasTexture();
    ASSERT_TRUE(small.texture && small.view);
    const TextureDescription description = small.texture->getDescription();
    EXPECT_EQ(description.width, 2048u);
    EXPECT_EQ(description.height, 32u);
    EXPECT_EQ(description.format, 61u);
    EXPECT_EQ(description.usageModes, 0x41u);
    EXPECT_EQ(description.mainUsageMode, 1u);
    // The last two numbers fit one byte per texel: 2048 for a row and 2048 * 32 for the whole
    // atlas.
    EXPECT_EQ(device->log, (Testing::CallLog{Testing::joined("upload", {0, 0, 2048, 2048 * 32})}));

    // Nothing new packed: the same texture, not uploaded again.
    EXPECT_EQ(face->getAtlasTexture().texture, small.texture);
    EXPECT_EQ(device->log.size(), 1u);

    // A second and a third row: 64, then 128 texels high.
    EXPECT_EQ(rectangleOf(*face, 300), Rectangle::minMax({1, 22}, {2041, 42}));
    EXPECT_EQ(face->atlasForm()->extent.y, 64);
    // The rows start at 1 + 20 + 1 = 22 and 22 + 20 + 1 = 43. The third ends at 73, past 64, so
    // the height doubles to 128.
    EXPECT_EQ(rectangleOf(*face, 301), Rectangle::minMax({1, 43}, {2041, 73}));
    const auto atlas = face->atlasForm();
    EXPECT_EQ(atlas->extent, (Math::Int2{2048, 128}));
    expectPixelsOf(*atlas, first, 1);
    expectPixelsOf(*atlas, rectangleOf(*face, 300), 300);
    expectPixelsOf(*atlas, rectangleOf(*face, 301), 301);

    const AtlasTexture grown = face->getAtlasTexture();
    ASSERT_TRUE(grown.texture);
    EXPECT_NE(grown.texture, small.texture);
    EXPECT_NE(grown.view, small.view);
    EXPECT_EQ(grown.texture->getDescription().height, 128u);
    // A new texture holds none of the old rows, so the whole atlas is uploaded and not just what
    // was added.
    EXPECT_EQ(device->log.back(), Testing::joined("upload", {0, 0, 2048, 2048 * 128}));
}

TEST_F(GlyphAtlasTest, GlyphsAreFoundAgainAndCodePointsWithoutPixelsAreRememberedAsEmpty)
{
    // 'b' shares the glyph of 'a'; ' ' has no bitmap; 'c' no glyph; 'W' is wider than the atlas.
    source->sizes = {{'a', {6, 7}}, {' ', {0, 0}}, {'W', {2047, 4}}, {500, {3, 3}}};
    source->aliases = {{'b', 'a'}};
    const auto face = atlasFace();
    const auto a = face->getGlyph('a');
    ASSERT_TRUE(a);
    EXPECT_EQ(face->getGlyph('a'), a);
    EXPECT_EQ(face->getGlyph('b'), a) << "one rectangle for one glyph";
    EXPECT_EQ(face->getGlyph(500), face->getGlyph(500));
    // 'c' lies in the range packed by the first request and 501 above it, so both ways of finding
    // no glyph are covered.
    for (std::uint32_t none : {std::uint32_t('c'), 501u}) {
        EXPECT_FALSE(face->getGlyph(none)) << none;
        EXPECT_FALSE(face->getGlyph(none)) << none << ", asked again";
    }
    // Glyphs without pixels in the atlas still advance the pen.
    for (std::uint32_t blank : {std::uint32_t(' '), std::uint32_t('W')}) {
        // 'W' would run from column 1 to 2048, one past the furthest end a row takes, so it is
        // treated like the space: a glyph with an empty rectangle.
        const auto glyph = face->getGlyph(blank);
        ASSERT_TRUE(glyph) << blank;
        EXPECT_EQ(glyph, face->getGlyph(blank));
        EXPECT_EQ(glyph->getAtlasRectangle().extent(), (Math::Float2{0, 0})) << blank;
        EXPECT_EQ(face->advance(blank), source->advance(blank)) << blank;
    }
    // Only 'a' and 500 took room.
    EXPECT_EQ(rectangleOf(*face, 500), Rectangle::minMax({8, 1}, {11, 4}));
}

TEST_F(GlyphAtlasTest, WithoutPackedGlyphsOrWithoutTheDeviceTheAtlasHasNoTexture)
{
    source->sizes = {{' ', {0, 0}}, {300, {4, 4}}};
    auto face = atlasFace();
    // The space yields a glyph but no texels, and 300 is above 254 and not asked for here, so the
    // atlas form is never made.
    EXPECT_TRUE(face->getGlyph(' '));
    EXPECT_FALSE(face->atlasForm());
    EXPECT_FALSE(face->getAtlasTexture().texture);
    EXPECT_TRUE(device->textureDescriptions.empty()) << "nothing was packed";

    face = atlasFace();
    // Drops the fixture's owning pointer while the face keeps its weak one. Packing still works;
    // only the texture cannot be made.
    device.reset();
    EXPECT_TRUE(face->getGlyph(300));
    const AtlasTexture atlas = face->getAtlasTexture();
    EXPECT_FALSE(atlas.texture);
    EXPECT_FALSE(atlas.view);
}

TEST_F(GlyphAtlasTest, TheCacheKeepsOneAtlasFacePerSourceFace)
{
    source->sizes = {{'x', {4, 4}}};
    const auto cache = Core::makeSharedObject<GpuGlyphAtlasCache>(Core::WeakPointer<RenderingDevice>(device));
    const auto face = cache->getOrCreateFontFace(source);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->isGlyphAtlasFace());
    EXPECT_EQ(face->ascender, source->ascender);
    EXPECT_EQ(face->height, source->height);
    EXPECT_EQ(cache->getOrCreateFontFace(source), face);
    EXPECT_EQ(cache->getOrCreateFontFace(face), face) << "an atlas face is its own atlas";
    EXPECT_NE(cache->getOrCreateFontFace(Core::makeSharedObject<SizedGlyphFace>()), face);
    EXPECT_FALSE(cache->getOrCreateFontFace({}));

    // It lays text out like its source.
    Raster::TextLayoutState state = face->defaultLayoutState();
    state.character = 'x';
    const Raster::TextLayoutState next = face->layoutStep(state);
    EXPECT_TRUE(next.hasGlyph);
    // 'x' is 4 wide and this source advances by the width plus one, as 'A' of width 10 advances by
    // 11, so the pen moves from 0 to 5.
    EXPECT_EQ(next.pen.x, 5.0f);
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
