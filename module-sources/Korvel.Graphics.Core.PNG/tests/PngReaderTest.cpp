/*
 * Encodes small pictures in memory with libpng, reads them back through PngImageReadWriter, and
 * compares the Form's format, pitch and bytes with expected values that are written out or
 * computed from the picture. A picture's rows hold the bytes as the file stores them, so a case
 * shows both sides of each conversion. The failure cases cut or patch the encoded bytes, or serve
 * them from a stream that records requests or raises. Where a test checks diagnostics,
 * CapturedStandardError is constructed before the read, since the message is written during
 * decoding.
 */
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"
#include "Korvel.Graphics.Core.PNG/testing/PngTestSupport.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/Raise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::PNG::PngImageReadWriter;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::PixelFormat;

// An empty pointer means the decode failed; the reason is then only in the text on standard error.
SharedPointer<Form> readPng(const std::vector<std::uint8_t>& bytes)
{
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(bytes.data()), bytes.size());
    return PngImageReadWriter().readFormFromStream(stream);
}

// Copies only the first count bytes, so callers can leave out the padding at the end of a row;
// count must not exceed the pitch.
std::vector<std::uint8_t> rowBytes(const Form& form, int y, std::size_t count)
{
    return {form.row(y), form.row(y) + count};
}

TEST(PngReaderTest, SampleLayoutsAndFormats)
{
    struct Case {
        const char* name;
        int bitDepth, colorType;
        std::vector<std::uint8_t> fileRow; // one row of a 2 x 1 image
        // The pitch is the row's size rounded up to a multiple of four: two RGB pixels take 6
        // bytes, and (6 + 3) & ~3 gives 8.
        std::uint32_t format, pitch;
        // Holds the pixel bytes without padding; its size decides how much of the row is compared.
        std::vector<std::uint8_t> pixels;
    } cases[] = {
        {"gray 8", 8, PNG_COLOR_TYPE_GRAY, {7, 9}, PixelFormat::R8_UNORM, 4, {7, 9}},
        {"gray-alpha 8", 8, PNG_COLOR_TYPE_GRAY_ALPHA, {7, 200, 9, 100}, PixelFormat::R8G8_UNORM, 4, {7, 200, 9, 100}},
        {"RGB 8", 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6}, PixelFormat::R8G8B8_UNORM_SRGB, 8, {1, 2, 3, 4, 5, 6}},
        {"RGBA 8", 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8}, PixelFormat::R8G8B8A8_UNORM_SRGB, 8,
            {1, 2, 3, 4, 5, 6, 7, 8}},
        // Sub-byte gray is scaled to full bytes.
        {"gray 1", 1, PNG_COLOR_TYPE_GRAY, {0x80}, PixelFormat::R8_UNORM, 4, {255, 0}},
        {"gray 4", 4, PNG_COLOR_TYPE_GRAY, {0x3f}, PixelFormat::R8_UNORM, 4, {0x33, 0xff}},
        // Sixteen-bit samples come out in host (little-endian) order.
        {"gray 16", 16, PNG_COLOR_TYPE_GRAY, {0x12, 0x34, 0xab, 0xcd}, PixelFormat::R16_UNORM, 4,
            {0x34, 0x12, 0xcd, 0xab}},
        {"gray-alpha 16", 16, PNG_COLOR_TYPE_GRAY_ALPHA, {0x12, 0x34, 0, 1, 0, 2, 0, 3}, PixelFormat::R16G16_UNORM, 8,
            {0x34, 0x12, 1, 0, 2, 0, 3, 0}},
        // No three-channel 16-bit format exists: an opaque alpha is added.
        {"RGB 16", 16, PNG_COLOR_TYPE_RGB, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6}, PixelFormat::R16G16B16A16_UNORM, 16,
            {1, 0, 2, 0, 3, 0, 0xff, 0xff, 4, 0, 5, 0, 6, 0, 0xff, 0xff}},
    };
    for (const Case& c : cases) {
        PngPicture picture;
        picture.width = 2;
        picture.bitDepth = c.bitDepth;
        picture.colorType = c.colorType;
        picture.rows = c.fileRow;
        auto form = readPng(encodePng(picture));
        ASSERT_TRUE(form) << c.name;
        EXPECT_EQ(form->pixelFormat, c.format) << c.name;
        EXPECT_EQ(form->pitch, c.pitch) << c.name;
        EXPECT_EQ(form->extent, (Korvel::Graphics::Math::Int2{2, 1})) << c.name;
        EXPECT_EQ(rowBytes(*form, 0, c.pixels.size()), c.pixels) << c.name;
    }
}

TEST(PngReaderTest, PalettesBecomeColourAndTransparencyAlpha)
{
    PngPicture picture;
    picture.width = 3;
    picture.bitDepth = 8;
    picture.colorType = PNG_COLOR_TYPE_PALETTE;
    picture.palette = {{10, 20, 30}, {40, 50, 60}};
    picture.rows = {1, 0, 1};
    auto opaque = readPng(encodePng(picture));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->pixelFormat, PixelFormat::R8G8B8_UNORM_SRGB);
    EXPECT_EQ(rowBytes(*opaque, 0, 9), (std::vector<std::uint8_t>{40, 50, 60, 10, 20, 30, 40, 50, 60}));

    // A single entry covers index 0 alone. Index 1 keeps the opaque alpha that loadPalette gives
    // every colour first, hence 255 beside the 0 below.
    picture.transparency = {0};
    auto transparent = readPng(encodePng(picture));
    ASSERT_TRUE(transparent);
    EXPECT_EQ(transparent->pixelFormat, PixelFormat::R8G8B8A8_UNORM_SRGB);
    EXPECT_EQ(
        rowBytes(*transparent, 0, 12), (std::vector<std::uint8_t>{40, 50, 60, 255, 10, 20, 30, 0, 40, 50, 60, 255}));
}

// Every index, past the palette's end too (opaque black), at every place in a row, in every
// layout.
TEST(PngReaderTest, PaletteIndicesAllOverTheRow)
{
    const std::vector<png_color> palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    for (const bool interlaced : {false, true}) {
        for (const bool transparent : {false, true}) {
            PngPicture picture;
            // Nineteen is a multiple of neither two nor eight, so expandPaletteRow runs both its
            // loops: with three channels 3 single pixels and then two groups of eight, with four
            // channels 1 single pixel and then nine pairs.
            picture.width = 19;
            picture.height = 3;
            picture.bitDepth = 8;
            picture.colorType = PNG_COLOR_TYPE_PALETTE;
            picture.palette = palette;
            // Every fifth pixel gets index 250, far past the three palette entries; the others get
            // i * 7 % 3, which stays within 0 to 2. The indices begin 0, 1, 2, 0, 250, 2. As 19 is
            // no multiple of five, the out-of-range pixels fall in different columns on each row.
            for (std::uint32_t i = 0; i < picture.width * picture.height; ++i)
                picture.rows.push_back(std::uint8_t(i % 5 == 4 ? 250 : i * 7 % 3));
            picture.interlaced = interlaced;
            // Two alphas for three colours: index 2 has none of its own and must come out opaque,
            // as must index 250.
            if (transparent)
                picture.transparency = {100, 0};
            CapturedStandardError error;
            auto form = readPng(encodePng(picture));
            ASSERT_TRUE(form) << interlaced << transparent;
            const std::size_t channels = transparent ? 4 : 3;
            for (std::uint32_t y = 0; y < picture.height; ++y) {
                std::vector<std::uint8_t> row;
                for (std::uint32_t x = 0; x < picture.width; ++x) {
                    const std::uint8_t index = picture.rows[y * picture.width + x];
                    const png_color colour = index < palette.size() ? palette[index] : png_color{0, 0, 0};
                    row.insert(row.end(), {colour.red, colour.green, colour.blue});
                    if (transparent)
                        row.push_back(index < 2 ? picture.transparency[index] : 255);
                }
                EXPECT_EQ(rowBytes(*form, int(y), picture.width * channels), row)
                    << interlaced << transparent << " row " << y;
            }
        }
    }
}

TEST(PngReaderTest, InterlacedImagesDecodeWhole)
{
    PngPicture picture;
    // Nine is one more than the 8 x 8 tile of Adam7 interlacing, so the passes also have to handle
    // partial tiles at the right and bottom edges.
    picture.width = picture.height = 9;
    picture.interlaced = true;
    for (int i = 0; i < 81; ++i)
        picture.rows.push_back(std::uint8_t(i));
    auto form = readPng(encodePng(picture));
    ASSERT_TRUE(form);
    // Each pixel holds its own position, 0 to 80, so a misplaced pixel shows, and so does one left
    // at zero by the clearing before the passes, except at the origin.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(form->row(y)[x], y * 9 + x);
}

TEST(PngReaderTest, TruncatedAndCorruptFilesGiveNothingWithAMessage)
{
    PngPicture picture;
    picture.width = picture.height = 64;
    for (int i = 0; i < 64 * 64; ++i)
        picture.rows.push_back(std::uint8_t(i * 7));
    std::vector<std::uint8_t> truncated = encodePng(picture);
    // The layout needs at least 64 * 64 / 1032, rounded down to 3 bytes, so half a file passes the
    // size check and the shortage is only met while libpng reads on.
    truncated.resize(truncated.size() / 2);
    {
        CapturedStandardError error;
        EXPECT_FALSE(readPng(truncated));
        EXPECT_EQ(error.text(), "PNG read error: End of data reached\r\n");
    }
    std::vector<std::uint8_t> notPng = {'n', 'o', 't', ' ', 'p', 'n', 'g', '!', 0, 0, 0, 0};
    CapturedStandardError error;
    EXPECT_FALSE(readPng(notPng));
    // Only the prefix is compared, because the rest of the message is libpng's own wording.
    EXPECT_EQ(error.text().rfind("PNG read error: ", 0), 0u) << error.text();
}

TEST(PngReaderTest, HugeExtentInFewBytesGivesNothingWithoutAllocating)
{
    PngPicture picture;
    picture.width = picture.height = 4;
    picture.rows.assign(16, 0);
    std::vector<std::uint8_t> file = encodePng(picture);
    // Patch the IHDR extent to 65500 x 65500 and fix its CRC.
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        // PNG integers are big-endian: 65500 is stored as 0, 0, 0xff, 0xdc.
        for (int i = 0; i < 4; ++i)
            file[at + i] = std::uint8_t(value >> (24 - 8 * i));
    };
    put32(16, 65500);
    put32(20, 65500);
    // The CRC covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, so it has to
    // be computed after both extents are in place. With a wrong CRC libpng would reject the header
    // before the size check is reached.
    put32(29, std::uint32_t(crc32(crc32(0, nullptr, 0), file.data() + 12, 17)));
    CapturedStandardError error;
    // One byte per pixel gives 65500 * 65500 / 1032, about 4.1 million bytes at least, which this
    // file cannot supply; readImage gives up before it calls create.
    EXPECT_FALSE(readPng(file));
    EXPECT_EQ(error.text(), "PNG read error: End of data reached\r\n");
}

// Serves a file and remembers the largest read asked of it.
class RecordingStream : public Korvel::Core::GrowableMemoryStream {
    KORVEL_CLASS(RecordingStream, Korvel::Core::GrowableMemoryStream)

public:
    std::vector<std::uint8_t> file;
    std::size_t position = 0;
    std::uint64_t largestRequest = 0;
    std::int64_t read(void* destination, std::uint64_t count) override
    {
        // Recorded before the count is cut to what is left, so it shows what was asked for and not
        // what was served.
        largestRequest = std::max(largestRequest, count);
        // The position never passes the file's size, so the subtraction cannot wrap; at the end it
        // gives 0 bytes.
        const std::size_t given = std::min<std::size_t>(count, file.size() - position);
        std::memcpy(destination, file.data() + position, given);
        position += given;
        return std::int64_t(given);
    }
};

TEST(PngReaderTest, OversizedAncillaryChunksAreSkippedUnbuffered)
{
    PngPicture picture;
    picture.rows.assign(1, 0);
    std::vector<std::uint8_t> file = encodePng(picture);
    // After the IHDR chunk (8 + 25 bytes): an sPLT chunk claiming 1.8 GB, then a little data.
    const std::vector<std::uint8_t> splt = {0x70, 0, 0, 0, 's', 'P', 'L', 'T', 'p', 'a', 'l', 0, 8};
    // Offset 33 is the 8-byte signature plus IHDR's length, type, 13 data bytes and CRC.
    file.insert(file.begin() + 33, splt.begin(), splt.end());
    // The file ends at 146 bytes, filled up with zeros, so skipping the chunk runs out of data
    // long before its claimed length.
    file.resize(33 + splt.size() + 100, 0);
    RecordingStream stream;
    stream.file = file;
    CapturedStandardError error;
    EXPECT_FALSE(PngImageReadWriter().readFormFromStream(stream));
    EXPECT_NE(error.text().find("PNG read error: End of data reached\r\n"), std::string::npos) << error.text();
    // Buffering the chunk would have meant reading its whole claimed length at once.
    EXPECT_LT(stream.largestRequest, std::uint64_t(1) << 20);
}

// Raises from its read after handing out some bytes.
class RaisingStream : public Korvel::Core::GrowableMemoryStream {
    KORVEL_CLASS(RaisingStream, Korvel::Core::GrowableMemoryStream)

public:
    std::vector<std::uint8_t> file;
    std::size_t position = 0;
    std::int64_t read(void* destination, std::uint64_t count) override
    {
        // A read that would cross the middle of the file raises before copying anything, and the
        // position stays where it was.
        if (position + count > file.size() / 2)
            Korvel::Core::raiseError("stream broke");
        std::memcpy(destination, file.data() + position, count);
        position += count;
        return std::int64_t(count);
    }
};

TEST(PngReaderTest, StreamErrorsPassThroughTheDecoder)
{
    PngPicture picture;
    picture.width = picture.height = 16;
    picture.rows.assign(256, 3);
    RaisingStream stream;
    stream.file = encodePng(picture);
    try {
        // The exception cannot pass through libpng: readData stores it and jumps out, readImage
        // raises PngReadError, and the handler for that calls rethrowStreamFailure.
        PngImageReadWriter().readFormFromStream(stream);
        ADD_FAILURE() << "the stream's error was swallowed";
    } catch (const Korvel::Core::Error& error) {
        // PngReadError is a Core::Error too, so the text is what proves that the stream's own
        // error arrived.
        EXPECT_EQ(error.messageView(), "stream broke");
    }
}

TEST(PngReaderTest, WritingIsNotSupported)
{
    auto form = Form::create({1, 1}, PixelFormat::R8_UNORM);
    Korvel::Core::GrowableMemoryStream stream;
    // PngImageReadWriter overrides only the reading side, so this runs the inherited method, which
    // must answer false and leave the stream empty.
    EXPECT_FALSE(PngImageReadWriter().writeFormToStream(*form, stream));
    EXPECT_EQ(stream.bytes().size(), 0u);
}

} // namespace
