// Conversion of asset images, textures and materials into engine objects, on an engine over
// the software device.
#include "ModelAssetFixture.hpp"
#include "ObjFixture.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Graphics.Core.PNG/testing/PngTestSupport.hpp"
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Raster::PixelFormat;

// A 4 x 4 DDS file of one DXT1 block: the smallest image that a registered reader reads.
std::string ddsBytes()
{
    // Builds 136 bytes: the 4-byte magic, the 124-byte header and one 8-byte block. The fields go
    // in by position, so each resize below has to land on the exact offset of the field that
    // follows it.
    std::string bytes;
    // Writes the low byte first whatever the byte order of the host, as the DDS format requires.
    const auto u32 = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    u32(0x20534444); // "DDS "
    u32(124);
    u32(0x1007 | 0x80000);
    u32(4); // height
    u32(4); // width
    u32(8);
    u32(0);
    u32(1);
    // Eight values, 32 bytes, are written so far. The 44 zero bytes bring the string to offset 76,
    // where the pixel format part starts.
    bytes.resize(bytes.size() + 44);
    u32(32);
    u32(0x4); // a FourCC follows
    bytes += "DXT1";
    // Fills with zeros from offset 88 to 108, the place of the next value.
    bytes.resize(128 - 20);
    u32(0x1000);
    // Zeros up to the end of the header; the pixel data must begin at byte 128.
    bytes.resize(128);
    bytes += std::string(8, '\x55');
    return bytes;
}

// Gives each test its own folder, engine and asset. The asset's folder is the temporary one, so a
// test writes an image file there and names it by a relative URI.
class EngineConversion : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on an engine that was not set up.
        ASSERT_TRUE(engine->setupWith(
            {}, Korvel::Core::makeSharedObject<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice>()));
        asset->folder = fileReference(folder.path().string());
    }
    // The engine and its resource cache hold each other.
    void TearDown() override { engine->releaseResourceCache(); }

    // Each call makes a new image as well as a new texture, so two calls with one URI share
    // nothing within the asset. Tests that need a shared image assign the image of an existing
    // texture instead.
    SharedPointer<ModelAssetTexture> textureOfFile(const std::string& uri)
    {
        SharedPointer<ModelAssetImage> image = asset->createImage();
        image->uri = Basl::String::fromBytes(uri.data(), uri.size());
        SharedPointer<ModelAssetTexture> texture = asset->createTexture();
        texture->image = image;
        return texture;
    }

    // Declared before the engine and the asset, so it is destroyed after both of them.
    KorvelTest::TemporaryFolder folder;
    SharedPointer<Engine> engine = Engine::create();
    SharedPointer<ModelAsset> asset = ModelAsset::create();
};

TEST_F(EngineConversion, MaterialFactorsAndFlags)
{
    // The asset material has a cutoff of 0.5 in each case. Mask mode passes it on, while Opaque
    // and Blend turn it into 0, and Blend alone switches blending on.
    const struct {
        ModelAssetAlphaMode mode;
        float cutoff;
        bool blended;
    } cases[] = {
        {ModelAssetAlphaMode::Mask, 0.5f, false},
        {ModelAssetAlphaMode::Opaque, 0.0f, false},
        {ModelAssetAlphaMode::Blend, 0.0f, true},
    };
    for (const auto& c : cases) {
        // A new material for each case is needed because toEngine keeps its first result: a reused
        // one would still show the mode of the case before.
        SharedPointer<ModelAssetMetallicRoughnessMaterial> material = asset->createMetallicRoughnessMaterial();
        material->alphaMode = c.mode;
        material->alphaCutoff = 0.5f;
        material->emissiveFactor = {0.2f, 0.4f, 0.6f};
        material->baseColorFactor = {0.1f, 0.2f, 0.3f, 0.4f};
        material->metallicFactor = 0.75f;
        material->roughnessFactor = 0.25f;
        material->doubleSided = true;
        const SharedPointer<MetallicRoughnessMaterial> converted = material->toEngine(engine);
        EXPECT_EQ(converted->stateData.alphaCutoff, c.cutoff);
        EXPECT_EQ(converted->hasAlphaBlending, c.blended);
        // The emissive factor has three components; the engine's fourth is filled with 1.
        EXPECT_EQ(converted->stateData.emission, (Float4{0.2f, 0.4f, 0.6f, 1.0f}));
        EXPECT_EQ(converted->stateData.albedo, (Float4{0.1f, 0.2f, 0.3f, 0.4f}));
        EXPECT_EQ(converted->stateData.metallicFactor, 0.75f);
        EXPECT_EQ(converted->stateData.roughnessFactor, 0.25f);
        EXPECT_TRUE(converted->doubleSided);
        EXPECT_FALSE(converted->baseColorTexture || converted->normalTexture);
        // Converted once: later changes do not reach the engine material.
        material->metallicFactor = 0.0f;
        // The second call returns the same object, so the factor of 0 set just before has no
        // effect on it.
        EXPECT_EQ(material->toEngine(engine).get(), converted.get());
        EXPECT_EQ(converted->stateData.metallicFactor, 0.75f);
    }
}

TEST_F(EngineConversion, TexturesAreFoundByTheEnginesSearch)
{
    // "stone.png" does not exist, "stone.dds" does: the search finds the DDS file.
    KorvelTest::writeFile(folder.file("stone.dds"), ddsBytes());
    const SharedPointer<ModelAssetTexture> stone = textureOfFile("stone.png");
    // Neither a file that cannot be found nor a data URI stops the conversion: the material is
    // still made and that texture slot stays empty.
    const SharedPointer<ModelAssetTexture> missing = textureOfFile("nothing.png");
    const SharedPointer<ModelAssetTexture> dataUri = textureOfFile("data:image/png;base64,iVBORw0KGgo=");

    SharedPointer<ModelAssetMetallicRoughnessMaterial> first = asset->createMetallicRoughnessMaterial();
    first->baseColorTexture = missing;
    first->emissiveTexture = stone;
    first->normalTexture = dataUri;
    SharedPointer<ModelAssetMetallicRoughnessMaterial> second = asset->createMetallicRoughnessMaterial();
    second->emissiveTexture = stone;

    const SharedPointer<MetallicRoughnessMaterial> a = first->toEngine(engine);
    const SharedPointer<MetallicRoughnessMaterial> b = second->toEngine(engine);
    EXPECT_FALSE(a->baseColorTexture);
    EXPECT_FALSE(a->normalTexture);
    // One asset texture serves both materials, and both must get it although the other two slots
    // of the first material failed.
    ASSERT_TRUE(a->emissiveTexture && b->emissiveTexture);

    const SharedPointer<Korvel::Graphics::Raster::TextureData> data = stone->image->getTextureData(engine);
    ASSERT_TRUE(data);
    // The width of 4 comes from the DDS header, which shows that the file found under the other
    // extension was really read.
    EXPECT_EQ(data->width, 4u);
}

// Materials that show one image, through textures of their own, share one device texture made
// from it while they are materials of their own; the image in another role is another texture.
TEST_F(EngineConversion, MaterialsShowingOneImageShareItsTexture)
{
    PngPicture picture;
    picture.width = 64;
    picture.height = 64;
    picture.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    // 64 * 64 pixels of four bytes, 16384 in all, each 200.
    picture.rows.assign(64 * 64 * 4, 200);
    const std::vector<std::uint8_t> png = encodePng(picture);
    KorvelTest::writeFile(folder.file("shared.png"), std::string(png.begin(), png.end()));

    // Keeps the converted materials alive to the end. The addresses counted below are distinct
    // because no material is freed and its memory used again.
    std::vector<SharedPointer<MetallicRoughnessMaterial>> converted;
    SharedPointer<ModelAssetTexture> first = textureOfFile("shared.png");
    for (int i = 0; i < 50; ++i) {
        SharedPointer<ModelAssetTexture> texture = asset->createTexture();
        // The base colour goes through a texture object of its own and the emissive slot through
        // the common one. Sharing therefore has to be keyed on the image, not on the texture
        // object.
        texture->image = first->image;
        SharedPointer<ModelAssetMetallicRoughnessMaterial> material = asset->createMetallicRoughnessMaterial();
        material->baseColorTexture = texture;
        material->emissiveTexture = first;
        converted.push_back(material->toEngine(engine));
    }
    const SharedPointer<Korvel::Graphics::Driver::TextureImage> shared = converted[0]->baseColorTexture;
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->texture()->getDescription().format, PixelFormat::R8G8B8A8_UNORM_SRGB);
    std::set<const MetallicRoughnessMaterial*> materials;
    for (const auto& material : converted) {
        EXPECT_EQ(material->baseColorTexture.get(), shared.get());
        EXPECT_EQ(material->emissiveTexture.get(), shared.get());
        materials.insert(material.get());
    }
    // Sharing stops at the texture: fifty asset materials still give fifty engine materials.
    EXPECT_EQ(materials.size(), 50u);

    // The image has already been converted as colour. Changing its role must lead to a second
    // device texture without the sRGB format, and not return the one kept for the old role.
    first->useAsLinearData();
    const SharedPointer<Korvel::Graphics::Driver::TextureImage> linear = first->toEngine(engine);
    ASSERT_TRUE(linear);
    EXPECT_NE(linear.get(), shared.get());
    EXPECT_EQ(linear->texture()->getDescription().format, PixelFormat::R8G8B8A8_UNORM);
    // The texture for the new role is kept as well, so asking again gives the same object.
    EXPECT_EQ(first->toEngine(engine).get(), linear.get());
}

// The image's role picks the mip filter and whether the device reads the texture as sRGB:
// colour is averaged after decoding to linear light, data and normals as stored. A format
// that no filter takes (block-compressed) is uploaded without mips.
TEST_F(EngineConversion, TheImagesRoleChoosesItsMipFilterAndDeviceFormat)
{
    // 2 x 2 RGBA: black and white columns, so the one pixel of the next level is their mean.
    PngPicture picture;
    picture.width = 2;
    picture.height = 2;
    picture.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    // Two equal rows, each an opaque black pixel followed by an opaque white one.
    picture.rows = {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    const std::vector<std::uint8_t> png = encodePng(picture);
    KorvelTest::writeFile(folder.file("grey.png"), std::string(png.begin(), png.end()));
    KorvelTest::writeFile(folder.file("block.dds"), ddsBytes());

    const struct {
        const char* file;
        void (ModelAssetTexture::*use)();
        std::uint32_t mipLevels;
        // Half of linear light encodes to 188 in sRGB, while the mean of the stored 0 and 255 is
        // 127.5, about 128. A 0 here means that the value is not checked.
        std::uint8_t levelOneRed;
        std::uint32_t deviceFormat;
    } cases[] = {
        {"grey.png", &ModelAssetTexture::useAsColor, 2, 188, PixelFormat::R8G8B8A8_UNORM_SRGB},
        {"grey.png", &ModelAssetTexture::useAsLinearData, 2, 128, PixelFormat::R8G8B8A8_UNORM},
        {"grey.png", &ModelAssetTexture::useAsNormalMap, 2, 0, PixelFormat::R8G8B8A8_UNORM},
        {"block.dds", &ModelAssetTexture::useAsNormalMap, 1, 0, PixelFormat::BC1_UNORM},
    };
    for (const auto& c : cases) {
        // The image is new for each row, so the role set by an earlier row cannot carry over.
        const SharedPointer<ModelAssetTexture> texture = textureOfFile(c.file);
        (texture.get()->*c.use)();
        const SharedPointer<Korvel::Graphics::Raster::TextureData> data = texture->image->getTextureData(engine);
        ASSERT_TRUE(data) << c.file;
        EXPECT_EQ(data->mipLevelCount, c.mipLevels) << c.file;
        if (c.levelOneRed != 0) {
            // Level one is a single pixel whose first byte is red. The tolerance of 1 allows
            // either rounding of the mean.
            const std::uint8_t red = data->data.data()[data->level(0, 1).offset];
            EXPECT_NEAR(red, c.levelOneRed, 1) << c.file;
        }
        const SharedPointer<Korvel::Graphics::Driver::TextureImage> image = texture->toEngine(engine);
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->texture()->getDescription().format, c.deviceFormat) << c.file;
        EXPECT_EQ(image->texture()->getDescription().mipLevels, c.mipLevels) << c.file;
    }
}

TEST_F(EngineConversion, ImagesInBufferViewsNeedTheirMimeType)
{
    const std::string dds = ddsBytes();
    const auto view = addView(*asset, addBuffer(*asset, std::vector<char>(dds.begin(), dds.end())));
    SharedPointer<ModelAssetImage> image = asset->createImage();
    image->bufferView = view;
    image->uri = "stone.dds"; // never looked up for an image in a view
    // The named file exists and is readable, so the empty result below shows that the importer
    // does not fall back to the URI when the MIME type is missing.
    KorvelTest::writeFile(folder.file("stone.dds"), dds);
    EXPECT_FALSE(image->getTextureData(engine));
    // The failed attempt is not remembered: once the type is set, the same image object reads its
    // data.
    image->mimeType = "image/vnd-ms.dds";
    EXPECT_TRUE(image->readTextureDataFromBufferView());
    EXPECT_TRUE(image->getTextureData(engine));
}

} // namespace
