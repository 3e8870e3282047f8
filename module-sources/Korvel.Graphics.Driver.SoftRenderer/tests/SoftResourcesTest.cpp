// Buffers, textures, views and texture images of the software device.
#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTexture.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftTextureView.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

using Raster::PixelFormat;

// Depth is fixed at 1, so a test that wants a volume sets depth and type on the result. For a
// cube, layers counts whole cubes and not faces.
TextureDescription textureDescription(std::uint32_t width, std::uint32_t height, std::uint32_t format,
    std::uint32_t mipLevels = 1, std::uint32_t layers = 1, TextureType type = TextureType::TwoDimensional)
{
    TextureDescription description;
    description.type = type;
    description.width = width;
    description.height = height;
    description.depth = 1;
    description.layers = layers;
    description.mipLevels = mipLevels;
    description.format = format;
    description.mainUsageMode = TextureUsage::Sampled;
    description.sampleCount = 1;
    // Four different values, so a swizzle that is reordered or dropped on its way through a
    // texture or view shows up in the comparisons below.
    description.swizzle = {1, 2, 3, 4};
    return description;
}

// The cast is unchecked and the pointer is dereferenced at once: pass only a non-empty view made
// by a software texture. The reference is good for as long as the caller holds the view.
const SoftTextureView& softView(const Core::SharedPointer<TextureView>& view)
{
    return static_cast<const SoftTextureView&>(*view);
}

class SoftResourcesTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test here sees resources or
    // device state left by another.
    Core::SharedPointer<SoftRenderingDevice> device = Core::makeSharedObject<SoftRenderingDevice>();
};

TEST_F(SoftResourcesTest, BufferCopiesAreClampedToTheBuffer)
{
    const std::uint8_t initial[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The last value in the braces is the stride, which getStride answers below. The eight bytes
    // of initial are the starting contents that the clamped uploads must leave alone.
    Core::SharedPointer<Buffer> buffer = device->createBuffer({8, HeapType::DeviceLocal, 0, 0, 0, 4}, initial);
    const std::uint8_t patch[4] = {9, 9, 9, 9};
    buffer->uploadBufferData(6, 4, patch);                     // only two bytes fit
    buffer->uploadBufferData(8, 4, patch);                     // starts at the end: nothing
    // The offset is 2^64 - 2, so offset + 4 wraps around to 2. A check that only compares this sum
    // with the size of 8 would let the copy through; the offset has to be tested on its own, or
    // the room left be computed by subtraction.
    buffer->uploadBufferData(~std::uint64_t(0) - 1, 4, patch); // the end would wrap around
    std::uint8_t out[8] = {};
    // Asks for 100 bytes although out has room for 8. The read must stop at the buffer's end, or
    // it would write past the array.
    buffer->readBufferData(0, 100, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 8), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 9, 9}));
    EXPECT_EQ(buffer->getStride(), 4u);
    // Mapping hands out the buffer's own storage and no copy, so writes through the mapped pointer
    // change the buffer directly.
    EXPECT_EQ(buffer->map(0), static_cast<SoftBuffer&>(*buffer).data());
}

TEST_F(SoftResourcesTest, TextureSizesBeyond64BitsAreRefused)
{
    // At 16 bytes per pixel this is nearly 2^68 bytes, so the product of width, height and pixel
    // size already leaves 64 bits. A wrapped product could look like a small, valid size.
    EXPECT_FALSE(device->createTexture(textureDescription(0xffffffffu, 0xffffffffu, PixelFormat::R32G32B32A32_FLOAT)));
    // One layer takes 2^16 * 2^16 * 16 = 2^36 bytes, which fits. Only the multiplication by nearly
    // 2^32 layers overflows, so that step needs its own check.
    EXPECT_FALSE(
        device->createTexture(textureDescription(1u << 16, 1u << 16, PixelFormat::R32G32B32A32_FLOAT, 1, 0xffffffffu)));
}

TEST_F(SoftResourcesTest, MipChainsEndAtOnePixel)
{
    // The largest of the three sizes sets the longest chain, halved and rounded down until it
    // reaches 1. For 5 x 300 the height goes 300, 150, 75, 37, 18, 9, 4, 2, 1, which makes 9
    // levels; the width gets to 1 after 5 and 2 and stays there. A depth of 8 gives 8, 4, 2, 1, so
    // 4 levels.
    const struct {
        std::uint32_t width, height, depth, mipLevels;
        bool created;
    } cases[] = {
        {1, 1, 1, 1, true}, {1, 1, 1, 2, false}, {1, 1, 1, 0xffffffffu, false}, {4, 1, 1, 3, true}, {4, 1, 1, 4, false},
        {5, 300, 1, 9, true}, {5, 300, 1, 10, false}, {1, 1, 8, 4, true}, {0, 0, 0, 1, true}, // laid out as 1 x 1 x 1
    };
    for (const auto& c : cases) {
        TextureDescription description = textureDescription(c.width, c.height, PixelFormat::R8_UNORM, c.mipLevels);
        description.depth = c.depth;
        // Only the row with depth 8 becomes a volume. The all-zero row stays two-dimensional and
        // keeps its depth of 0, so the clamping to 1 is left to the texture.
        description.type = c.depth > 1 ? TextureType::ThreeDimensional : TextureType::TwoDimensional;
        EXPECT_EQ(bool(device->createTexture(description)), c.created)
            << c.width << " x " << c.height << " x " << c.depth << " with " << c.mipLevels << " levels";
    }
}

TEST_F(SoftResourcesTest, BufferAndTextureCreationReportAllocationFailure)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stops the process instead of failing";
#else
    // 2^62 bytes can be expressed in 64 bits, so this is no overflow case: the allocation itself
    // has to fail, and the failure must arrive as an empty pointer instead of an exception.
    EXPECT_FALSE(device->createBuffer({std::uint64_t(1) << 62, HeapType::DeviceLocal, 0, 0, 0, 0}, nullptr));
    // 2^30 * 2^29 pixels of 16 bytes are 2^63 bytes. That still fits an unsigned 64-bit size, so
    // the request gets past the overflow checks as well.
    EXPECT_FALSE(device->createTexture(textureDescription(1u << 30, 1u << 29, PixelFormat::R32G32B32A32_FLOAT)));
#endif
}

TEST_F(SoftResourcesTest, LevelsAreLaidOutWithFourByteRows)
{
    // Three one-byte pixels are padded from 3 to 4 bytes, and the single pixel of level 1 from 1
    // to 4. Both levels are one row high, so a layer takes 4 + 4 = 8 bytes.
    auto texture = SoftTexture::create(textureDescription(3, 1, PixelFormat::R8_UNORM, 2));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->level(0).rowPitch, 4u);
    EXPECT_EQ(texture->level(1).rowPitch, 4u);
    EXPECT_EQ(texture->layerSize(), 8u);

    // A width of 0 is laid out as 1 at every level; the height sets the length of the chain.
    auto empty = SoftTexture::create(textureDescription(0, 4, PixelFormat::R8G8B8A8_UNORM, 3));
    ASSERT_TRUE(empty);
    for (std::uint32_t level = 0; level < 3; ++level) {
        EXPECT_EQ(empty->level(level).width, 1u);
        EXPECT_EQ(empty->level(level).height, 4u >> level);
    }
}

TEST_F(SoftResourcesTest, CubeTexturesStoreSixFacesPerLayerAndUploadsCheckTheLayer)
{
    // A face has 2 rows of 2 RGBA8 pixels: a pitch of 8 and 16 bytes in all. These are the 8 and
    // 16 passed to the uploads and reads below, after the level and the stored layer.
    auto cube = SoftTexture::create(textureDescription(2, 2, PixelFormat::R8G8B8A8_UNORM, 1, 1, TextureType::Cube));
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->storedLayerCount(), 6u);
    std::vector<std::uint8_t> face(16, 0x5a);
    cube->uploadTextureData(0, 5, 8, 16, face.data());
    cube->uploadTextureData(0, 6, 8, 16, face.data()); // no seventh face: ignored
    // Faces lie one after another in storage, so the last one starts at byte 5 * 16 = 80. The
    // ignored upload for face 6 would have begun at 96, exactly the end of the storage.
    EXPECT_EQ(cube->storage()[5 * 16], 0x5a);
    std::vector<std::uint8_t> read(16);
    cube->readTextureData(0, 5, 8, 16, read.data());
    EXPECT_EQ(read, face);
    // Mapping takes the same stored-layer index as the uploads, but answers an index past the last
    // face with null instead of ignoring it silently. Callers have to test the pointer.
    EXPECT_EQ(cube->mapLevel(0, 6, 0, nullptr), nullptr);

    // The faces are no array layers: a one-layer cube has views of layer 0 only.
    TextureViewDescription view = cube->getFullViewDescription();
    EXPECT_TRUE(cube->createView(view));
    // Views count the array layers of the description, of which there is one, while uploads count
    // the six stored faces. Index 1 is therefore valid for an upload and refused for a view.
    view.baseArrayLayer = 1;
    EXPECT_FALSE(cube->createView(view));
}

TEST_F(SoftResourcesTest, SubDataMovesRowsWithTheCallersPitch)
{
    // 3 RGBA8 pixels per row: 12 bytes, the caller's rows are 16 bytes apart.
    auto texture = SoftTexture::create(textureDescription(3, 2, PixelFormat::R8G8B8A8_UNORM));
    std::vector<std::uint8_t> source(32);
    std::iota(source.begin(), source.end(), std::uint8_t(0));
    texture->uploadTextureData(0, 0, 16, 32, source.data());
    // A stored row is 3 * 4 = 12 bytes, already a multiple of four, so nothing pads it. The
    // caller's bytes 12 to 15 are his own padding and must be skipped.
    EXPECT_EQ(texture->storage()[12], 16); // row 1 begins with the caller's byte 16

    // The region starts at x = 1, y = 1 and asks for 5 x 5 pixels, of which 2 x 1 exist. Pixel (1,
    // 1) came from the caller's byte 16 + 4 = 20, so the read gives 20 to 27.
    TextureRegion region{1, 1, 0, {5, 5, 1}}; // clipped to the pixels (1, 1) and (2, 1)
    // Filled with a value that is not in the source range 0 to 31, so a byte the read leaves out
    // shows up in the comparison.
    std::vector<std::uint8_t> read(8, 0xee);
    texture->readTextureSubData(0, 0, 8, 8, &region, nullptr, read.data());
    EXPECT_EQ(read, (std::vector<std::uint8_t>{20, 21, 22, 23, 24, 25, 26, 27}));
}

TEST_F(SoftResourcesTest, TexturesMadeFromImageDataHoldItsPixels)
{
    Core::SharedPointer<Raster::Form> form = Raster::Form::create({3, 2}, PixelFormat::R8G8B8A8_UNORM);
    // 3 * 2 pixels of 4 bytes are 24 bytes, numbered from 1. With no zero among them, a texture
    // that was only cleared cannot match at any byte.
    std::iota(form->pixels.data(), form->pixels.data() + 24, std::uint8_t(1));
    Core::SharedPointer<Raster::TextureData> data = Raster::TextureData::fromForm(*form);
    ASSERT_TRUE(data);
    Core::SharedPointer<Texture> texture = device->createTextureFromData(*data);
    ASSERT_TRUE(texture);
    std::vector<std::uint8_t> read(24);
    texture->readTextureData(0, 0, 12, 24, read.data());
    EXPECT_EQ(read, std::vector<std::uint8_t>(form->pixels.data(), form->pixels.data() + 24));
}

TEST_F(SoftResourcesTest, GetDescriptionAnswersTheStoredDescription)
{
    const TextureDescription description = textureDescription(5, 7, PixelFormat::B8G8R8A8_UNORM, 2);
    // The texture is a temporary and is gone at the end of this statement. The description has to
    // be kept by value; a reference into the texture would dangle in the checks below.
    const TextureDescription answered = device->createTexture(description)->getDescription();
    EXPECT_EQ(answered.width, 5u);
    EXPECT_EQ(answered.height, 7u);
    EXPECT_EQ(answered.mipLevels, 2u);
    EXPECT_EQ(answered.format, description.format);
    EXPECT_EQ(answered.swizzle, description.swizzle);
}

TEST_F(SoftResourcesTest, ViewsDescribeTheirBaseLevel)
{
    auto texture = SoftTexture::create(textureDescription(8, 4, PixelFormat::R8G8B8A8_UNORM, 3));
    TextureViewDescription description = texture->getFullViewDescription();
    EXPECT_EQ(description.levelCount, 3u);
    EXPECT_EQ(description.swizzle, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));

    // Only the base level changes; levelCount still says 3, although two levels remain from level
    // 1 on. The view is made all the same, and its surface shows the base level alone.
    description.baseMipLevel = 1;
    Core::SharedPointer<TextureView> half = texture->createView(description);
    ASSERT_TRUE(half);
    const Raster::PixelSurface& surface = softView(half).surface;
    EXPECT_EQ(surface.extent, (Math::Int2{4, 2}));
    // Level 1 is 4 pixels wide, and 4 * 4 bytes make a pitch of 16. The surface points into the
    // texture's storage at the level's offset, so drawing into the view changes the texture.
    EXPECT_EQ(surface.pitch, 16);
    EXPECT_EQ(surface.pixels, texture->storage() + texture->level(1).offset);

    // The levels are 0 to 2, so 3 is the first index past the end. The next case puts the level
    // back to 0, so that only the array layer can be the cause of the refusal.
    description.baseMipLevel = 3;
    EXPECT_FALSE(texture->createView(description));
    description.baseMipLevel = 0;
    description.baseArrayLayer = 1;
    EXPECT_FALSE(texture->createView(description));
}

TEST_F(SoftResourcesTest, TheFullViewIsMadeOnceAndHoldsTheTextureWeakly)
{
    Core::SharedPointer<Texture> texture = device->createTexture(textureDescription(4, 4, PixelFormat::R8G8B8A8_UNORM));
    Core::SharedPointer<TextureView> first = texture->getOrCreateFullView();
    EXPECT_EQ(texture->getOrCreateFullView(), first);
    // The view exists and is held here, yet the texture has one owner. A strong reference back
    // from the view would raise the count to 2 and let a held view keep the texture alive.
    EXPECT_EQ(texture.strongCount(), 1);
    EXPECT_EQ(softView(first).texture.lock(), texture);
}

TEST_F(SoftResourcesTest, TextureImagesAnswerTheSurfaceTheyDrawFrom)
{
    Core::SharedPointer<TextureImageFactory> factory = device->createTextureImageFactory();
    Core::SharedPointer<Raster::Form> form = Raster::Form::create({3, 2}, PixelFormat::R8G8B8A8_UNORM);
    Core::SharedPointer<TextureImage> formImage = factory->createImageForForm(form);
    const Raster::PixelSurface formSurface = formImage->getPixelSurface();
    // The image draws straight from the form's pixels without copying them, and it has no texture
    // to offer.
    EXPECT_EQ(formSurface.pixels, form->pixels.data());
    EXPECT_EQ(formSurface.extent, (Math::Int2{3, 2}));
    EXPECT_FALSE(formImage->texture());

    Core::SharedPointer<Texture> texture = device->createTexture(textureDescription(4, 4, PixelFormat::R8G8B8A8_UNORM));
    Core::SharedPointer<TextureImage> image = texture->createTextureImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixelSurface().pixels, static_cast<SoftTexture&>(*texture).storage());
    // With no view given, the factory still answers an image, but its surface has null pixels.
    // Whoever draws from an image must check for that.
    EXPECT_EQ(factory->createImageForTextureView(texture, {})->getPixelSurface().pixels, nullptr);
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer
