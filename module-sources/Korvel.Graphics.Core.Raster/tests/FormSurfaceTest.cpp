/*
 * Checks pixel memory and the drawing done on it by comparing raw bytes. A Form owns a block of
 * rows that lie pitch bytes apart; a PixelSurface made from it draws into that same block, limited
 * by its bounds, and a PixelCursor walks through it. Most tests therefore draw through the surface
 * and then read the form. Rectangles are given by two corners, the far one excluded. Several
 * expected values rest on the four-byte rounding of rows, so a change to the pitch rule reaches
 * well beyond the first test.
 */
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/PixelCursor.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include "RasterTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Math::Int2;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::PixelCursor;
using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::PixelSurface;

std::vector<std::uint8_t> bytesOf(const Form& form)
{
    return {form.pixels.data(), form.pixels.data() + form.pixels.size()};
}

TEST(FormTest, CreateRoundsRowsToFourBytesAndZeroFills)
{
    // Three pixels of 3 bytes make 9, rounded up to a pitch of 12, and two rows make the 24 zero
    // bytes below.
    const auto rgb = Form::create({3, 2}, PixelFormat::R8G8B8_UNORM_SRGB);
    EXPECT_EQ(rgb->pitch, 12u);
    EXPECT_EQ(bytesOf(*rgb), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(Form::create({5, 1}, PixelFormat::R8_UNORM)->pitch, 8u);
    // The caller gets the sole reference; create keeps none for itself.
    EXPECT_EQ(rgb.strongCount(), 1);
}

TEST(FormTest, CreateRefusesFormatsWithoutPixelSize)
{
    // A block-compressed format has zero bytes per pixel, so no pitch can be worked out from it.
    // The whole message is compared, its closing numbers included.
    EXPECT_EQ(assertionMessageOf([] {
        Form::create({4, 4}, PixelFormat::BC1_UNORM);
    }),
        "Assertion thePixelFormat bytesPerPixel ~= 0 FAILED in Korvel.Graphics.Core.Raster\\Raster\\Form:29:22");
}

TEST(FormTest, CreateWithPitchRefusesBlocksBeyond32Bits)
{
    // 196500 bytes per row times 65500 rows is about 12.9 billion, beyond the 4294967296 that 32
    // bits can count. The answer is an empty pointer, not a failed assertion.
    EXPECT_FALSE(Form::createWithPitch({65500, 65500}, PixelFormat::R8G8B8_UNORM, 3 * 65500));
    // Here a single row is already too long. The cast comes before the shift because a 32-bit 1
    // cannot be shifted by 33.
    EXPECT_FALSE(Form::createWithPitch({1, 1}, PixelFormat::R8_UNORM, std::uint64_t(1) << 33));
}

// The form must be declared before the surface: members are initialised in that order, and the
// surface is built from the form. Rows are 3 pixels of 4 bytes, so this form has no padding of its
// own.
struct SurfaceFixture : testing::Test {
    Korvel::Core::SharedPointer<Form> form = Form::create({3, 2}, PixelFormat::R8G8B8A8_UNORM);
    PixelSurface surface = PixelSurface::fromForm(*form);

    std::uint32_t pixelAt(const Form& f, int x, int y)
    {
        std::uint32_t value;
        // memcpy reads the four bytes without asking for alignment. On a little-endian machine red
        // is the lowest byte, so opaque red reads as 0xff0000ff.
        std::memcpy(&value, f.row(y) + x * 4, 4);
        return value;
    }
};

TEST_F(SurfaceFixture, UniformFillTakesWholeBlockPathIncludingPadding)
{
    // A surface narrower than its rows: the fast path writes the padding too.
    surface.extent = {2, 2};
    // Bounds are stored apart from the extent, so they have to be worked out again after the
    // extent changes.
    surface.computeBounds();
    // With every channel at 1 the pixel is one repeated byte, 255, which lets the block be filled
    // as a whole.
    surface.fill({1, 1, 1, 1});
    // All 24 bytes change. A fill pixel by pixel would leave bytes 8 to 11 and 20 to 23, the third
    // column, at zero.
    EXPECT_EQ(bytesOf(*form), std::vector<std::uint8_t>(24, 255));
}

TEST_F(SurfaceFixture, FillsHonourBounds)
{
    // The far corner is excluded, so these bounds cover pixels 1 and 2 of row 0 and nothing in row
    // 1.
    surface.bounds = {{1, 0}, {3, 1}};
    surface.fill({1, 0, 0, 1});
    EXPECT_EQ(pixelAt(*form, 0, 0), 0u);
    EXPECT_EQ(pixelAt(*form, 1, 0), 0xff0000ffu);
    EXPECT_EQ(pixelAt(*form, 2, 0), 0xff0000ffu);
    EXPECT_EQ(pixelAt(*form, 1, 1), 0u);

    surface.computeBounds();
    // Clipped to the 3 x 2 surface, (-5,1)-(1,9) becomes (0,1)-(1,2), the single pixel (0,1).
    surface.fillRectangle({-5, 1}, {1, 9}, {0, 0, 1, 1});
    EXPECT_EQ(pixelAt(*form, 0, 1), 0xffff0000u);
    EXPECT_EQ(pixelAt(*form, 1, 1), 0u);
}

TEST(PixelSurfaceTest, FillOfFormatWithoutWriterWritesZeroBytes)
{
    auto form = Form::create({2, 1}, PixelFormat::R32G32B32A32_FLOAT);
    // A new form is already zero, so it is filled with another value first; otherwise a fill that
    // did nothing would pass.
    std::memset(form->pixels.data(), 0x5a, form->pixels.size());
    PixelSurface surface = PixelSurface::fromForm(*form);
    surface.fill({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(bytesOf(*form), std::vector<std::uint8_t>(32, 0));
}

TEST(PixelSurfaceTest, LinesShadeUpToButExcludingTheEnd)
{
    struct Case {
        Int2 from, to;
        std::set<std::pair<int, int>> shaded;
    } cases[] = {
        {{0, 0}, {0, 0}, {}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{1, 3}, {1, 0}, {{1, 3}, {1, 2}, {1, 1}}},
        {{0, 0}, {2, 2}, {{0, 0}, {1, 1}}},
        // Runs off the right edge: never touches column 4.
        {{2, 0}, {8, 3}, {{2, 0}, {3, 1}}},
    };
    for (const Case& c : cases) {
        auto form = Form::create({4, 4}, PixelFormat::R8G8B8A8_UNORM);
        PixelSurface surface = PixelSurface::fromForm(*form);
        std::set<std::pair<int, int>> shaded;
        // The callback receives the position and the present colour and hands the colour back,
        // since this test is about positions. The set ignores the order in which pixels are
        // visited.
        surface.drawLine(c.from, c.to, [&](Int2 p, Float4 current) {
            shaded.insert({p.x, p.y});
            return current;
        });
        EXPECT_EQ(shaded, c.shaded) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST(PixelSurfaceTest, CopyConvertsPixelsBetweenFormats)
{
    // Pixels are listed in memory order. Missing colour channels become 0 and missing alpha 255,
    // except that an alpha-only source reads as white: {77} gives {255, 255, 255, 77}.
    struct Case {
        std::uint32_t sourceFormat;
        std::vector<std::uint8_t> sourcePixel;
        std::uint32_t destinationFormat;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {PixelFormat::R8G8B8A8_UNORM, {1, 2, 3, 4}, PixelFormat::B8G8R8A8_UNORM, {3, 2, 1, 4}},
        {PixelFormat::A8_UNORM, {77}, PixelFormat::R8G8B8A8_UNORM, {255, 255, 255, 77}},
        {PixelFormat::R8_UNORM, {200}, PixelFormat::R8G8B8A8_UNORM, {200, 0, 0, 255}},
        {PixelFormat::B8G8R8A8_UNORM, {1, 2, 3, 4}, PixelFormat::A8_UNORM, {4}},
        {PixelFormat::R8G8B8A8_UNORM, {1, 2, 3, 4}, PixelFormat::R8G8B8_UNORM, {1, 2, 3}},
        {PixelFormat::B8G8R8_UNORM, {1, 2, 3}, PixelFormat::R8G8B8A8_UNORM, {3, 2, 1, 255}},
        {PixelFormat::R8G8B8A8_UNORM, {1, 2, 3, 4}, PixelFormat::B8G8R8_UNORM_SRGB, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        auto source = Form::create({2, 1}, c.sourceFormat);
        auto destination = Form::create({2, 1}, c.destinationFormat);
        // The length of sourcePixel is also the size of one pixel, so the offset puts the sample
        // at x = 1. Pixel 0 stays zero, and a copy that ignored the source corner (1,0) would
        // bring that over instead.
        std::memcpy(source->pixels.data() + c.sourcePixel.size(), c.sourcePixel.data(), c.sourcePixel.size());
        PixelSurface to = PixelSurface::fromForm(*destination);
        PixelSurface::copyRectangle(to, PixelSurface::fromForm(*source), {1, 0}, {2, 1}, {0, 0});
        EXPECT_EQ(std::vector<std::uint8_t>(destination->pixels.data(), destination->pixels.data() + c.expected.size()),
            c.expected)
            << c.sourceFormat << " -> " << c.destinationFormat;
    }
}

TEST(PixelSurfaceTest, CopyClipsToBothSurfaces)
{
    auto source = Form::create({4, 4}, PixelFormat::R8_UNORM);
    // Each value spells its own position, row in the tens and column in the ones, so 21 can only
    // come from row 2, column 1.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source->row(y)[x] = std::uint8_t(10 * y + x);
    auto destination = Form::create({3, 3}, PixelFormat::R8_UNORM);
    PixelSurface to = PixelSurface::fromForm(*destination);
    to.bounds = {{1, 1}, {3, 3}};
    // Source rectangle (-1,-1)-(3,3) clips to (0,0)-(3,3); placed at (0,0) and clipped to the
    // destination bounds, so destination (1,1) reads source (1,1).
    PixelSurface::copyRectangle(to, PixelSurface::fromForm(*source), {-1, -1}, {3, 3}, {0, 0});
    EXPECT_EQ(destination->row(0)[0], 0);
    EXPECT_EQ(destination->row(1)[1], 11);
    EXPECT_EQ(destination->row(2)[2], 22);
    // Column 0 lies outside the destination bounds. The source holds 10 at this place, so a zero
    // proves that the pixel was skipped.
    EXPECT_EQ(destination->row(1)[0], 0);
}

TEST(PixelSurfaceTest, CopyOfEqualSurfacesMovesRowPaddingToo)
{
    auto source = Form::create({3, 2}, PixelFormat::R8_UNORM);
    // The pitch is 4 for 3 pixels, so the values 1 to 8 also land in the padding at bytes 3 and 7.
    for (std::size_t i = 0; i < source->pixels.size(); ++i)
        source->pixels.data()[i] = std::uint8_t(i + 1);
    auto destination = Form::create({3, 2}, PixelFormat::R8_UNORM);
    PixelSurface to = PixelSurface::fromForm(*destination);
    PixelSurface::copyRectangle(to, PixelSurface::fromForm(*source), {0, 0}, {3, 2}, {0, 0});
    // The whole blocks are compared. Copying three pixels per row would leave bytes 3 and 7 of the
    // destination at zero.
    EXPECT_EQ(bytesOf(*destination), bytesOf(*source));
}

TEST(PixelSurfaceTest, CompositingWithTintedAlphaOver)
{
    auto source = Form::create({1, 1}, PixelFormat::R8G8B8A8_UNORM);
    const std::uint8_t red[4] = {255, 0, 0, 255};
    std::memcpy(source->pixels.data(), red, 4);
    auto destination = Form::create({1, 1}, PixelFormat::R8G8B8A8_UNORM);
    // The alpha of 0 makes the alpha in the result come from the source and its tint alone.
    const std::uint8_t blue[4] = {0, 0, 255, 0};
    std::memcpy(destination->pixels.data(), blue, 4);
    PixelSurface to = PixelSurface::fromForm(*destination);
    // The tint halves the opaque red to 127.5 and leaves half of the blue, also 127.5. Both are
    // stored as 127, where rounding would have given 128.
    PixelSurface::compositeRectangle(to, PixelSurface::fromForm(*source), {0, 0}, {1, 1}, {0, 0},
        Korvel::Graphics::Raster::tintedAlphaOverShader({1, 1, 1, 0.5f}));
    // Half the red over blue; alpha 0 + 0.5 stored truncated.
    EXPECT_EQ(std::vector<std::uint8_t>(destination->pixels.data(), destination->pixels.data() + 4),
        (std::vector<std::uint8_t>{127, 0, 127, 127}));
}

TEST(PixelCursorTest, StepsByPixelsAndRows)
{
    auto form = Form::create({3, 3}, PixelFormat::R8G8B8_UNORM);
    const PixelSurface surface = PixelSurface::fromForm(*form);
    PixelCursor cursor = PixelCursor::fromSurface(surface);
    cursor.advancePixels(2);
    // Going down a row keeps the column, so the cursor lands on (2,1) and not on the start of row
    // 1. That is 2 pixels of 3 bytes plus one pitch of 12, 18 bytes into the block.
    cursor.nextRow();
    EXPECT_EQ(cursor.pixel, PixelCursor::at(surface, {2, 1}).pixel);
    EXPECT_EQ(cursor.pixel - form->pixels.data(), 2 * 3 + 12);
}

} // namespace
