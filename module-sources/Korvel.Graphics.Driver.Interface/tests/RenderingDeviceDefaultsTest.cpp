/*
 * Exercises the behaviour that devices, textures and bindings provide on top of a driver's own
 * operations, with a recording device whose log shows which calls came out and in what order. A
 * helper builds zero-filled texture data with a computed layout; creating a texture from it must
 * first describe the data and then upload it level by level. Further tests follow shader modules,
 * signatures and command lists to the calls they end in. The fixture makes a new device for each
 * test, so each log starts empty.
 */
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvel::Graphics::Driver {
namespace {

using ::testing::ElementsAre;
using Testing::RecordingDevice;

// Two different numbers, so a test can tell which of the two format fields a texture was made
// from.
constexpr std::uint32_t rgba8 = 28, rgba8Srgb = 29;

Core::SharedPointer<Raster::TextureData> textureData(TextureType type, std::uint32_t layers, std::uint32_t levels)
{
    auto data = Raster::TextureData::create();
    data->type = type;
    data->pixelFormat = rgba8;
    data->srgbPixelFormat = rgba8Srgb;
    data->width = 4;
    data->height = 4;
    data->depth = 1;
    data->layerCount = layers;
    data->mipLevelCount = levels;
    // Four distinct values, so a swapped or defaulted channel shows up when the description is
    // compared with the data.
    data->swizzle = {3, 4, 5, 6};
    // The layout is worked out from the fields set above and gives the total size that the byte
    // block is allocated with, so this order has to be kept.
    EXPECT_TRUE(data->computeLayout());
    data->data = Raster::ByteBlock::zeroed(data->totalDataSize);
    return data;
}

class RenderingDeviceDefaultsTest : public ::testing::Test {
protected:
    Core::SharedPointer<RecordingDevice> device = Core::makeSharedObject<RecordingDevice>();
};

TEST_F(RenderingDeviceDefaultsTest, TextureFromDataDescribesTheData)
{
    struct Case {
        TextureType type;
        std::uint32_t layers;
        bool srgb;
        // Cube data counts each face as a layer while the description counts whole cubes, so 12
        // layers become 12 / 6 = 2. For a two-dimensional texture the 12 stays as it is.
        std::uint32_t expectedLayers;
        std::uint32_t expectedFormat;
    };
    const Case cases[] = {
        {TextureType::Cube, 12, false, 2, rgba8},
        {TextureType::TwoDimensional, 12, false, 12, rgba8},
        {TextureType::TwoDimensional, 1, true, 1, rgba8Srgb},
    };
    for (const Case& c : cases) {
        auto data = textureData(c.type, c.layers, 1);
        auto texture = c.srgb ? device->createSrgbTextureFromData(*data) : device->createTextureFromData(*data);
        ASSERT_TRUE(texture);
        const TextureDescription d = texture->getDescription();
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.layers, c.expectedLayers);
        EXPECT_EQ(d.format, c.expectedFormat);
        EXPECT_EQ(d.width, 4u);
        EXPECT_EQ(d.mipLevels, 1u);
        // 65 is 64 + 1, so two mode bits are set, and the main mode is the lower of them.
        EXPECT_EQ(d.usageModes, 65u);
        EXPECT_EQ(d.mainUsageMode, 1u);
        EXPECT_EQ(d.heapType, HeapType::DeviceLocal);
        EXPECT_EQ(d.sampleCount, 1u);
        EXPECT_EQ(d.swizzle, data->swizzle);
    }
}

TEST_F(RenderingDeviceDefaultsTest, UploadsEveryLevelLayerByLayer)
{
    // Pixels take 4 bytes and the sides halve with each level: pitches are 4 * 4 = 16, 2 * 4 = 8
    // and 1 * 4 = 4, and slices are 16 * 4 = 64, 8 * 2 = 16 and 4 * 1 = 4. All levels of layer 0
    // come before layer 1.
    auto data = textureData(TextureType::TwoDimensional, 2, 3);
    ASSERT_TRUE(device->createTextureFromData(*data));
    // layer, level, pitch, slice size
    EXPECT_THAT(device->log, ElementsAre("upload 0,0,16,64", "upload 0,1,8,16", "upload 0,2,4,4", "upload 1,0,16,64",
                                 "upload 1,1,8,16", "upload 1,2,4,4"));
    const auto& uploaded = device->lastTexture->uploadedData;
    ASSERT_EQ(uploaded.size(), 6u);
    // Index 4 is layer 1, level 1, since 1 * 3 + 1 = 4. The pointer has to lie inside the source
    // block itself, at that level's offset, and not in a copy.
    EXPECT_EQ(uploaded[4], data->data.data() + data->level(1, 1).offset);
}

TEST_F(RenderingDeviceDefaultsTest, LevelsBeyondTheBytesAreNotUploaded)
{
    auto data = textureData(TextureType::TwoDimensional, 1, 2);
    // The layout still lists two levels, but level 0 uses up all 64 bytes and level 1 would need
    // 16 more. The texture is created all the same, and only the level without bytes is left out.
    data->data = Raster::ByteBlock::zeroed(64); // level 0 only
    ASSERT_TRUE(device->createTextureFromData(*data));
    EXPECT_THAT(device->log, ElementsAre("upload 0,0,16,64"));
}

TEST_F(RenderingDeviceDefaultsTest, RefusedTextureGivesEmptyAndUploadsNothing)
{
    // Without a texture there is nothing to upload to, so the refusal has to end the call before
    // the first upload.
    device->refuseTextures = true;
    EXPECT_FALSE(device->createTextureFromData(*textureData(TextureType::TwoDimensional, 1, 1)));
    EXPECT_TRUE(device->log.empty());
}

TEST_F(RenderingDeviceDefaultsTest, TextureImageNeedsTheFullView)
{
    auto texture = Core::makeSharedObject<Testing::FakeTexture>();
    auto image = texture->createTextureImage();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isTextureImage());
    EXPECT_EQ(image->texture(), texture);
    EXPECT_EQ(image->view(), texture->getOrCreateFullView());
    // The image and the direct request share one cached view, so the count stays at 1.
    EXPECT_EQ(texture->viewsCreated, 1);
    EXPECT_EQ(image->getPixelSurface().pixels, nullptr);

    auto viewless = Core::makeSharedObject<Testing::FakeTexture>();
    viewless->refuseViews = true;
    EXPECT_FALSE(viewless->createTextureImage());
    EXPECT_FALSE(viewless->createTextureImage());
    // Two failed calls leave the count at 1, so a refusal is remembered and the view is not
    // requested again.
    EXPECT_EQ(viewless->viewsCreated, 1);
}

TEST_F(RenderingDeviceDefaultsTest, WholeLevelTransfersUseTheRegionOperationsWithoutRegions)
{
    Testing::CallLog log;
    Testing::FakeTexture texture({}, &log);
    // The arguments are level and then layer, while the log prints the layer first, so 2, 1
    // appears as 1,2.
    texture.uploadTextureData(2, 1, 256, 1024, nullptr);
    EXPECT_THAT(log, ElementsAre("upload 1,2,256,1024"));
}

TEST_F(RenderingDeviceDefaultsTest, ShaderModuleSizeReachesTheDeviceIn64Bits)
{
    static const std::uint32_t words[] = {spirVMagicNumber};
    // 2^32 + 8 is 4294967304, and a size cut to 32 bits would be logged as 8. The array has just
    // one word, so nothing on this path may read as far as the size says. That word is the SPIR-V
    // magic number, which marks the module's format.
    const ShaderModule module{(std::uint64_t(1) << 32) + 8, words};
    EXPECT_TRUE(device->createShaderForModule(module));
    EXPECT_THAT(device->log, ElementsAre("createSpirVShader 4294967304"));
}

TEST_F(RenderingDeviceDefaultsTest, SignatureIsBuiltThroughABuilder)
{
    ShaderSignatureDescription description;
    ShaderSignatureBankDescription bank;
    bank.addElement(ShaderBindingType::UniformBuffer);
    description.addBank(bank);
    EXPECT_TRUE(device->createShaderSignature(description));
    // The bank never sets a binding count, so addBank fills in the 1024 seen here.
    EXPECT_THAT(device->log, ElementsAre("bank 1024", "element 4,1", "build"));
}

TEST_F(RenderingDeviceDefaultsTest, CommandListWithoutPipelineStateAndResetWithout)
{
    auto allocator = device->createCommandAllocator(CommandListType::Direct, {});
    auto list = device->createCommandListWithoutPipelineState(CommandListType::Direct, allocator);
    ASSERT_TRUE(list);
    list->resetWithoutPipelineState(allocator);
    // The variants without a pipeline state end in the ordinary create and reset calls, each
    // logged once.
    EXPECT_THAT(device->log, ElementsAre("createCommandList 1", "list.reset"));
    EXPECT_EQ(list->getImplementationList(), list.get());
}

TEST_F(RenderingDeviceDefaultsTest, SameNdcAndTextureOriginWhenExactlyOneIsFlipped)
{
    for (bool topLeft : {false, true})
        for (bool bottomLeft : {false, true}) {
            device->topLeftNdcOrigin = topLeft;
            device->bottomLeftTextureCoordinates = bottomLeft;
            // Flipping both or neither gives false, so the expected value is an exclusive or of
            // the two flags.
            EXPECT_EQ(device->hasSameNdcAndTextureOrigin(), topLeft != bottomLeft);
        }
    EXPECT_EQ(device->getLimitValue3(), 256u);
}

// Remembers the last sampled view bound, its location and the number of such calls. The other
// overrides do nothing and leave no trace.
class ViewRecordingBinding : public ShaderResourceBinding {
    KORVEL_CLASS(ViewRecordingBinding, ShaderResourceBinding)

public:
    void bindUniformBuffer(Location, const Core::SharedPointer<Buffer>&) override { }
    void bindUniformBufferRange(Location, const Core::SharedPointer<Buffer>&, std::uint64_t, std::uint64_t) override { }
    void bindStorageBuffer(Location, const Core::SharedPointer<Buffer>&) override { }
    void bindStorageBufferRange(Location, const Core::SharedPointer<Buffer>&, std::uint64_t, std::uint64_t) override { }
    void bindSampledTextureView(Location location, const Core::SharedPointer<TextureView>& view) override
    {
        boundLocation = location;
        bound = view;
        ++calls;
    }
    void bindStorageImageView(Location, const Core::SharedPointer<TextureView>&) override { }
    void bindSampler(Location, const Core::SharedPointer<Sampler>&) override { }
    Location boundLocation = 0;
    Core::SharedPointer<TextureView> bound;
    int calls = 0;
};

TEST(ShaderResourceBindingTest, TextureImageBindsItsViewOrAnEmptyOne)
{
    auto texture = Core::makeSharedObject<Testing::FakeTexture>();
    auto image = texture->createTextureImage();
    ViewRecordingBinding binding;
    bindTextureImage(binding, 3, image);
    EXPECT_EQ(binding.boundLocation, 3u);
    EXPECT_EQ(binding.bound, image->view());
    // An empty image must still be passed on, as an empty view. If the call were skipped, bound
    // would keep the first view and calls would stay at 1.
    bindTextureImage(binding, 4, {});
    EXPECT_FALSE(binding.bound);
    EXPECT_EQ(binding.calls, 2);
}

} // namespace
} // namespace Korvel::Graphics::Driver
