// Images as the PNG and JPEG readers give them (three bytes a pixel, sRGB) drawn by the
// software canvas, unscaled and stretched, blended and copied.
#include "CanvasFixture.hpp"
#include "Korvel.Core/testing/CapturedStandardError.hpp"
#include "Korvel.Graphics.Core.JPEG/testing/JpegTestSupport.hpp"
#include "Korvel.Graphics.Core.PNG/testing/PngTestSupport.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DBlendingModeNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTexturedRectangleNode.hpp"

#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"

#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace Korvel::Graphics::Scene2D;
using namespace Scene2DTesting;
using Korvel::Graphics::Math::Rectangle;
using Korvel::Graphics::Raster::BlendingMode;
using Korvel::Graphics::Raster::PixelFormat;
using Mask = std::vector<std::string>;

// An orange whose channels all differ, so a swap of red and blue shows.
constexpr std::uint8_t orange[3] = {200, 120, 20};

// Repeats the orange as packed RGB triples: a count of 4 gives the 12 bytes of a 2 by 2 picture.
std::vector<std::uint8_t> orangeSamples(int count)
{
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < count; ++i)
        samples.insert(samples.end(), orange, orange + 3);
    return samples;
}

// Wraps the form the Reader decodes in a FormImage, whose isTextureImage() is true, as the visitor
// demands before it draws. The form is not checked here, and getPixelSurface() dereferences it, so
// a caller must test it before drawing.
template <typename Reader>
SharedPointer<FormImage> decode(const std::vector<std::uint8_t>& file)
{
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(file.data()), file.size());
    auto image = Korvel::Core::makeSharedObject<FormImage>();
    image->form = Reader().readFormFromStream(stream);
    return image;
}

SharedPointer<FormImage> orangePng()
{
    PngPicture picture;
    picture.width = picture.height = 2;
    picture.colorType = PNG_COLOR_TYPE_RGB;
    picture.rows = orangeSamples(4);
    return decode<Korvel::Graphics::PNG::PngImageReadWriter>(encodePng(picture));
}

// JPEG is lossy, so unlike the PNG these pixels may come back slightly off the orange.
SharedPointer<FormImage> orangeJpeg()
{
    CapturedStandardOutput quiet; // the reader reports the marker it skips
    return decode<Korvel::Graphics::JPEG::JpegImageReadWriter>(encodeJpeg(2, 2, 3, orangeSamples(4)));
}

// The images have no alpha channel, so their texels must count as opaque, and blending them over
// the transparent target must give the same pixels as copying them.
TEST(DecodedImageDrawingTest, ThreeByteImagesDrawOpaqueInBlendAndCopyModes)
{
    struct Image {
        const char* name;
        SharedPointer<FormImage> image;
        int tolerance;
    } images[] = {{"PNG", orangePng(), 0}, {"JPEG", orangeJpeg(), 3}};
    // The area selects the path through fillRectangle. Unscaled, its 2 by 2 extent equals the
    // image's and the pixels are put down directly; the maximum is exclusive, so (1, 1)-(3, 3)
    // covers rows and columns 1 and 2. Stretched to 4 by 4, it becomes two textured triangles.
    struct Placement {
        const char* name;
        Rectangle area;
        Mask mask;
    } placements[] = {
        {"unscaled", Rectangle::minMax({1, 1}, {3, 3}), {"....", ".##.", ".##.", "...."}},
        {"stretched", Rectangle::minMax({0, 0}, {4, 4}), {"####", "####", "####", "####"}},
    };
    for (const Image& image : images) {
        ASSERT_TRUE(image.image->form) << image.name;
        // Pins the three-byte format, without which the test would no longer cover what its name
        // says.
        ASSERT_EQ(image.image->form->pixelFormat, PixelFormat::R8G8B8_UNORM_SRGB) << image.name;
        for (const Placement& placement : placements) {
            for (const BlendingMode mode : {BlendingMode::AlphaBlendAlphaAdded, BlendingMode::Replace}) {
                // An sRGB target gives the file's bytes back.
                auto form = draw(Scene2DBlendingModeNode::create(Korvel::Graphics::Raster::BlendingMode(mode),
                                     Scene2DTexturedRectangleNode::create(image.image, placement.area)),
                    4, 4, PixelFormat::R8G8B8A8_UNORM_SRGB);
                const std::string what =
                    std::string(image.name) + " " + placement.name + " in mode " + std::to_string(int(mode));
                EXPECT_EQ(maskOf(*form), placement.mask) << what;
                // Both placements cover this pixel. When stretched, its centre (2.5, 2.5) lies
                // exactly on the diagonal shared by the two triangles, where only one of them may
                // draw it.
                const std::uint8_t* inside = pixelAt(*form, 2, 2);
                // The extra 1 leaves room for rounding on the way from sRGB bytes to float colours
                // and back.
                for (int channel = 0; channel < 3; ++channel)
                    EXPECT_NEAR(inside[channel], orange[channel], image.tolerance + 1)
                        << what << " channel " << channel;
                // The target was cleared to alpha 0, so 255 can only come from the image.
                EXPECT_EQ(inside[3], 255) << what;
            }
        }
    }
}

} // namespace
