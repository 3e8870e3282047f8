// The JPEG test images, read in place from the shared corpora when they are present:
// testorig.jpg must match its PPM reference within the decoder's rounding.
#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"

#include "Korvel.Core/testing/CorpusFiles.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

const std::filesystem::path images = corporaDirectory / "jpeg" / "testimages";

Korvel::Core::SharedPointer<Korvel::Graphics::Raster::Form> readJpeg(const std::filesystem::path& path)
{
    return readFileWith<Korvel::Graphics::JPEG::JpegImageReadWriter>(
        path, &Korvel::Graphics::JPEG::JpegImageReadWriter::readFormFromStream);
}

TEST(JpegConformance, TestOriginalMatchesItsReference)
{
    if (!std::filesystem::exists(images / "testorig.jpg"))
        GTEST_SKIP() << "JPEG test images not found under " << images;
    auto form = readJpeg(images / "testorig.jpg");
    ASSERT_TRUE(form);

    std::ifstream ppm(images / "testorig.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    ppm >> magic >> width >> height >> maximum;
    ppm.get();
    std::vector<std::uint8_t> reference((std::istreambuf_iterator<char>(ppm)), std::istreambuf_iterator<char>());
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(form->extent, (Korvel::Graphics::Math::Int2{width, height}));
    ASSERT_EQ(form->pixelFormat, Korvel::Graphics::Raster::PixelFormat::R8G8B8_UNORM_SRGB);
    ASSERT_EQ(reference.size(), std::size_t(width) * height * 3);

    int largest = 0;
    double total = 0;
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < width * 3; ++i) {
            const int difference = std::abs(int(form->row(y)[i]) - int(reference[std::size_t(y) * width * 3 + i]));
            largest = std::max(largest, difference);
            total += difference;
        }
    const double mean = total / (double(width) * height * 3);
    std::printf("testorig.jpg against testorig.ppm: largest difference %d, mean %.4f\n", largest, mean);
    // The reference comes from another build of the decoder, whose upsampling rounds a little
    // differently.
    EXPECT_LE(largest, 4);
    EXPECT_LT(mean, 0.25);
}

TEST(JpegConformance, OtherTestImagesDecodeOrAreRefused)
{
    if (!std::filesystem::exists(images / "testorig.jpg"))
        GTEST_SKIP() << "JPEG test images not found under " << images;
    // Arithmetic coding and progressive mode decode; 12-bit samples are beyond an 8-bit
    // libjpeg, which refuses them with its own message.
    struct Case {
        const char* name;
        bool decodes;
    } cases[] = {{"testimgari.jpg", true}, {"testimgint.jpg", true}, {"monkey12.jpg", false}};
    for (const Case& c : cases) {
        auto form = readJpeg(images / c.name);
        ASSERT_EQ(bool(form), c.decodes) << c.name;
        if (c.decodes) {
            EXPECT_EQ(form->extent, (Korvel::Graphics::Math::Int2{227, 149})) << c.name;
        }
    }
}

} // namespace
