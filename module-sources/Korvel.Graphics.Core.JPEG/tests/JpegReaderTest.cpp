#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"
#include "Korvel.Graphics.Core.JPEG/testing/JpegTestSupport.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/Raise.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::JPEG::JpegImageReadWriter;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::PixelFormat;

SharedPointer<Form> readJpeg(const std::vector<std::uint8_t>& bytes)
{
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(bytes.data()), bytes.size());
    return JpegImageReadWriter().readFormFromStream(stream);
}

TEST(JpegReaderTest, ColourAndGrayImages)
{
    CapturedStandardOutput output;
    std::vector<std::uint8_t> orange;
    for (int i = 0; i < 3; ++i)
        orange.insert(orange.end(), {200, 120, 20});
    auto colour = readJpeg(encodeJpeg(3, 1, 3, orange));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->pixelFormat, PixelFormat::R8G8B8_UNORM_SRGB);
    EXPECT_EQ(colour->pitch, 9u); // not rounded up to 4
    EXPECT_EQ(colour->pixels.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(colour->row(0)[i], orange[i], 4) << i;
    // The APP1 marker was skipped through the source, which says so.
    EXPECT_EQ(output.text(), "jpegSkipInputData  5\r\n");

    auto gray = readJpeg(encodeJpeg(5, 2, 1, std::vector<std::uint8_t>(10, 77)));
    ASSERT_TRUE(gray);
    EXPECT_EQ(gray->pixelFormat, PixelFormat::R8_UNORM);
    EXPECT_EQ(gray->pitch, 5u);
    EXPECT_EQ(gray->row(1)[4], 77);
}

TEST(JpegReaderTest, UnsupportedAndBrokenStreams)
{
    EXPECT_FALSE(readJpeg(encodeJpeg(8, 8, 4, std::vector<std::uint8_t>(256, 9)))); // CMYK
    {
        CapturedStandardError error;
        EXPECT_FALSE(readJpeg({}));
        EXPECT_EQ(error.text(), "Empty jpeg file\r\n");
    }
    CapturedStandardError error;
    EXPECT_FALSE(readJpeg({'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'}));
}

TEST(JpegReaderTest, TruncatedImagesAreFinishedWithWhatIsThere)
{
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < 64 * 64 * 3; ++i)
        samples.push_back(std::uint8_t(i * 13));
    std::vector<std::uint8_t> file = encodeJpeg(64, 64, 3, samples);
    file.resize(file.size() * 2 / 3);
    auto form = readJpeg(file);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->extent, (Korvel::Graphics::Math::Int2{64, 64}));
}

// The file with its frame header (FFC0, length, precision, height, width) saying another extent.
std::vector<std::uint8_t> withFrameExtent(std::vector<std::uint8_t> file, std::uint16_t width, std::uint16_t height)
{
    for (std::size_t i = 0; i + 9 < file.size(); ++i)
        if (file[i] == 0xff && file[i + 1] == 0xc0) {
            file[i + 5] = std::uint8_t(height >> 8);
            file[i + 6] = std::uint8_t(height);
            file[i + 7] = std::uint8_t(width >> 8);
            file[i + 8] = std::uint8_t(width);
            return file;
        }
    ADD_FAILURE() << "no frame header";
    return file;
}

// The file with an application segment of count bytes after its start marker.
std::vector<std::uint8_t> withPadding(std::vector<std::uint8_t> file, std::uint16_t count)
{
    const std::uint16_t length = count + 2;
    std::vector<std::uint8_t> segment{0xff, 0xe2, std::uint8_t(length >> 8), std::uint8_t(length)};
    segment.resize(segment.size() + count, 0x55);
    file.insert(file.begin() + 2, segment.begin(), segment.end());
    return file;
}

// libjpeg fills what the data lacks with grey, so the frame header alone would choose the
// size of the image: a file must hold at least one bit of data per 8 x 8 block.
TEST(JpegReaderTest, FramesLargerThanTheirDataCanHoldGiveNothing)
{
    CapturedStandardOutput skips;
    const auto small = encodeJpeg(8, 8, 3, std::vector<std::uint8_t>(192, 128));
    const struct {
        const char* title;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"65500 x 65500 in a few hundred bytes", withFrameExtent(small, 65500, 65500)},
        {"1400 x 65000 in 6 KB", withPadding(withFrameExtent(small, 1400, 65000), 6000)},
        {"8000 x 8000 gray in 5 KB",
            withPadding(withFrameExtent(encodeJpeg(8, 8, 1, std::vector<std::uint8_t>(64, 128)), 8000, 8000), 5000)},
    };
    for (const auto& c : cases) {
        CapturedStandardError error;
        EXPECT_FALSE(readJpeg(c.file)) << c.title;
        EXPECT_EQ(error.text(), "Jpeg data too short for its frame\r\n") << c.title;
    }

    // A well compressed but complete image is believable: a flat progressive 1024 x 1024 gray
    // image needs about two bits a block.
    const auto flat = encodeJpeg(1024, 1024, 1, std::vector<std::uint8_t>(1024 * 1024, 90), true);
    EXPECT_LT(flat.size(), 8192u); // about 4.3 KB, twice the least that such a frame needs
    const auto form = readJpeg(flat);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->extent, (Korvel::Graphics::Math::Int2{1024, 1024}));
    EXPECT_NEAR(form->row(1023)[1023], 90, 2);
}

class RaisingStream : public Korvel::Core::GrowableMemoryStream {
    KORVEL_CLASS(RaisingStream, Korvel::Core::GrowableMemoryStream)

public:
    std::int64_t read(void*, std::uint64_t) override { Korvel::Core::raiseError("stream broke"); }
};

TEST(JpegReaderTest, StreamErrorsPassThroughTheDecoder)
{
    RaisingStream stream;
    try {
        JpegImageReadWriter().readFormFromStream(stream);
        ADD_FAILURE() << "the stream's error was swallowed";
    } catch (const Korvel::Core::Error& error) {
        EXPECT_EQ(error.messageView(), "stream broke");
    }
}

} // namespace
