// Conversion of FreeType bitmaps of every layout into coverage forms, on hand-made bitmaps.
#include "Korvel.Graphics.Core.FreeType/GlyphBitmap.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Korvel::Graphics::FreeType::coverageFormFromBitmap;

// Describes the given bytes as an FT_Bitmap without copying them: the vector must outlive the
// bitmap and keep its size. A negative pitch means that the rows are stored bottom first.
FT_Bitmap bitmapOf(std::vector<unsigned char>& bytes, unsigned width, unsigned rows, int pitch, unsigned char mode)
{
    FT_Bitmap bitmap{};
    bitmap.width = width;
    bitmap.rows = rows;
    bitmap.pitch = pitch;
    bitmap.buffer = bytes.data();
    bitmap.pixel_mode = mode;
    bitmap.num_grays = 256;
    return bitmap;
}

// Copies a form into nested vectors of int, so that whole images can be compared and a mismatch
// prints as numbers.
std::vector<std::vector<int>> rowsOf(const Korvel::Graphics::Raster::Form& form)
{
    std::vector<std::vector<int>> rows;
    // Only extent.x pixels are taken from each row, so padding in the form does not matter.
    for (int y = 0; y < form.extent.y; ++y)
        rows.emplace_back(form.row(y), form.row(y) + form.extent.x);
    return rows;
}

TEST(GlyphBitmapTest, GreyRowsAreCopiedTopFirstWhateverThePitchSign)
{
    // Two rows of three pixels with one byte of padding; the top row is {1, 2, 3}.
    std::vector<unsigned char> down{1, 2, 3, 99, 4, 5, 6, 99};
    // The padding value 99 must not show up in the result; it would if rows were stepped by width
    // instead of pitch.
    auto form = coverageFormFromBitmap(bitmapOf(down, 3, 2, 4, FT_PIXEL_MODE_GRAY));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pixelFormat, 65u);
    EXPECT_EQ(rowsOf(*form), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));

    // An upward flow stores the top row last.
    std::vector<unsigned char> up{4, 5, 6, 99, 1, 2, 3, 99};
    // Same image, other storage order: reading starts at byte 4 and goes back by 4 for the second
    // row.
    form = coverageFormFromBitmap(bitmapOf(up, 3, 2, -4, FT_PIXEL_MODE_GRAY));
    ASSERT_TRUE(form);
    EXPECT_EQ(rowsOf(*form), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
}

TEST(GlyphBitmapTest, MonoBitsBecomeFullOrNoCoverage)
{
    // Ten pixels a row: two bytes, most significant bit leftmost.
    std::vector<unsigned char> bytes{0b10100000, 0b01000000, 0b00000001, 0b10000000};
    // Pixels 8 and 9 come from the top two bits of each row's second byte; its other six bits are
    // padding.
    auto form = coverageFormFromBitmap(bitmapOf(bytes, 10, 2, 2, FT_PIXEL_MODE_MONO));
    ASSERT_TRUE(form);
    EXPECT_EQ(rowsOf(*form), (std::vector<std::vector<int>>{
                                 {255, 0, 255, 0, 0, 0, 0, 0, 0, 255},
                                 {0, 0, 0, 0, 0, 0, 0, 255, 255, 0},
                             }));
}

// The first three cases have rows that are long enough and fail on their mode alone. The last two
// have a supported mode but a short pitch: 4 bytes for 8 grey pixels, and 2 bytes for 20 mono
// pixels, which need 3.
TEST(GlyphBitmapTest, LayoutsThatCannotBeReadGiveNoForm)
{
    // The largest case spans 16 bytes, so every described row lies inside the buffer.
    std::vector<unsigned char> bytes(64, 0xFF);
    struct Case {
        const char* what;
        unsigned width, rows;
        int pitch;
        unsigned char mode;
    } cases[] = {
        {"2-bit grey", 4, 2, 1, FT_PIXEL_MODE_GRAY2},
        {"colour", 2, 2, 8, FT_PIXEL_MODE_BGRA},
        {"LCD", 6, 2, 6, FT_PIXEL_MODE_LCD},
        {"grey rows shorter than their width", 8, 2, 4, FT_PIXEL_MODE_GRAY},
        {"mono rows shorter than their width", 20, 2, 2, FT_PIXEL_MODE_MONO},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(coverageFormFromBitmap(bitmapOf(bytes, c.width, c.rows, c.pitch, c.mode))) << c.what;

    // Size, pitch and mode are all valid here, which leaves the null buffer as the only reason to
    // refuse.
    FT_Bitmap noBuffer = bitmapOf(bytes, 2, 2, 2, FT_PIXEL_MODE_GRAY);
    noBuffer.buffer = nullptr;
    EXPECT_FALSE(coverageFormFromBitmap(noBuffer));
}

// Zero rows win over everything else: the bitmap also has no buffer and a mode that is otherwise
// refused, yet it gives a form that keeps its width of 5.
TEST(GlyphBitmapTest, BitmapWithoutPixelsGivesAnEmptyForm)
{
    FT_Bitmap bitmap{};
    bitmap.width = 5;
    bitmap.pixel_mode = FT_PIXEL_MODE_BGRA;
    auto form = coverageFormFromBitmap(bitmap);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->extent.x, 5);
    EXPECT_EQ(form->extent.y, 0);
}

} // namespace
