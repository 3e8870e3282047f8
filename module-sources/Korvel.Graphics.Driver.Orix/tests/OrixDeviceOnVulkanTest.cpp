// The GPU driver on the real driver library, through the loader, on the first Vulkan device
// (lavapipe on machines without a GPU): opening, limits, and a draw read back.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/testing/CapturedDescriptorTwo.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"

#include "orix/orix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Korvel::Graphics::Driver::Orix {
namespace {

// The driver built beside the test, opened with its debug layer, whose complaints the tests
// look for on standard error.
class RealDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Set before any test asks for a device; the final 1 overwrites a value already in the
        // environment.
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1);
        setenv("ORIX_DEBUG", "1", 1);
    }
};

// The initialiser registers the environment before main runs the tests. GoogleTest takes ownership
// of the object, so it is not deleted here.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new RealDriverEnvironment);

// GLSL to SPIR-V words by the driver's offline compiler (a test's shortcut: programs carry
// their SPIR-V built in).
std::vector<std::uint32_t> spirVOf(orix_shader_type stage, const char* glsl)
{
    orix_platform platform = nullptr;
    ::orixGetPlatforms(1, &platform, nullptr);
    orix_offline_shader_compiler compiler = ::orixCreateOfflineShaderCompiler(platform);
    EXPECT_EQ(::orixSetOfflineShaderCompilerSource(compiler, ORIX_SHADER_LANGUAGE_GLSL_VULKAN, stage, glsl, -1), 0);
    EXPECT_EQ(::orixCompileOfflineShader(compiler, ORIX_SHADER_LANGUAGE_SPIRV, nullptr), 0);
    // The length is in bytes and SPIR-V is a sequence of 32-bit words, so a result of 400 bytes
    // gives 100 words. The next call turns the count back into bytes.
    std::vector<std::uint32_t> words(::orixGetOfflineShaderCompilationResultLength(compiler) / 4);
    EXPECT_EQ(::orixGetOfflineShaderCompilationResult(
                  compiler, std::uint32_t(words.size() * 4), reinterpret_cast<char*>(words.data())),
        0);
    ::orixReleaseOfflineShaderCompiler(compiler);
    // The words were copied into the vector, so they stay valid after the compiler has been
    // released.
    return words;
}

// Positions are passed through as clip coordinates. Location 0 with two floats has to match the
// vertex layout built in the draw test.
const char* const positionShader = R"(#version 450
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

const char* const greenShader = R"(#version 450
layout(location = 0) out vec4 color;
void main() { color = vec4(0.0, 1.0, 0.0, 1.0); }
)";

std::uint32_t packed(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    // Red takes the lowest byte: opaque green is 0xFF00FF00 and opaque blue 0xFFFF0000. Widening
    // before the shift keeps alpha << 24 out of a signed int's sign bit.
    return std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16 | std::uint32_t{a} << 24;
}

class OrixDeviceOnVulkanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device = orixGraphicsDriver().getMainDevice();
        ASSERT_TRUE(device) << "no Vulkan device through the driver library";
    }
    void TearDown() override
    {
        // The device goes first, so that complaints raised while it is torn down are in the text
        // read next.
        device.reset();
        const std::string errors = captured.text();
        EXPECT_EQ(errors.find("validation error"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("D3D12 ERROR"), std::string::npos) << errors;
    }

    // Constructed with the fixture, before SetUp opens the device, so messages from opening it are
    // captured too.
    Testing::CapturedDescriptorTwo captured;
    Core::SharedPointer<RenderingDevice> device;
};

TEST_F(OrixDeviceOnVulkanTest, OpensWithTheFiveLimitsAndTheDefaultQueue)
{
    for (std::uint32_t limit : {device->getLimitValue1(), device->getLimitValue2(), device->getLimitValue3(),
             device->getLimitValue4(), device->getLimitValue5()})
        EXPECT_EQ(limit, 256u);
    EXPECT_TRUE(device->getDefaultCommandQueue());
    EXPECT_FALSE(device->isSoftRenderer());
}

TEST_F(OrixDeviceOnVulkanTest, OpensWithAndWithoutTheDebugLayer)
{
    for (const char* value : {"1", "0"}) {
        // Lets go of the device from SetUp, so the fixture holds none while the next one is opened
        // under the changed setting.
        device.reset();
        setenv("ORIX_DEBUG", value, 1);
        EXPECT_TRUE(orixGraphicsDriver().getMainDevice()) << "ORIX_DEBUG=" << value;
    }
    // Restores what the environment set, since the variable belongs to the process and later tests
    // read it too.
    setenv("ORIX_DEBUG", "1", 1);
}

TEST_F(OrixDeviceOnVulkanTest, DrawsThroughTheDeviceInterfaceIntoATexture)
{
    const std::vector<std::uint32_t> vertexWords = spirVOf(ORIX_SHADER_TYPE_VERTEX, positionShader);
    const std::vector<std::uint32_t> fragmentWords = spirVOf(ORIX_SHADER_TYPE_FRAGMENT, greenShader);
    // The module keeps a pointer to the words, and the entry points a pointer to the module, so
    // all of them must live until the draw has built its pipeline. The size is in bytes, four per
    // word.
    const ShaderModule vertexModule{vertexWords.size() * 4, vertexWords.data()};
    const ShaderModule fragmentModule{fragmentWords.size() * 4, fragmentWords.data()};
    const ShaderEntryPoint vertexEntry{&vertexModule, nullptr, "main", ShaderStage::Vertex, {}, {}};
    const ShaderEntryPoint fragmentEntry{&fragmentModule, nullptr, "main", ShaderStage::Fragment, {}, {}};

    // The texture is both drawn to and read back, hence the attachment and copy source usages. Its
    // format number, 28, is repeated in the render pass attachment, and the two must agree.
    const auto target = device->createTexture({TextureType::TwoDimensional, 16, 16, 1, 1, 1, 28,
        TextureUsage::ColorAttachment | TextureUsage::CopySource | TextureUsage::Sampled, TextureUsage::Sampled,
        HeapType::DeviceLocal, 1});
    ASSERT_TRUE(target);
    const Core::SharedPointer<TextureView> views[] = {target->getOrCreateFullView()};
    const auto framebuffer = device->createFramebuffer({16, 16}, views, {});
    // Clearing to blue makes untouched texels recognisable, and Keep preserves the result for
    // reading after the pass.
    const RenderPassAttachmentDescription color{
        28, 1, 0, AttachmentAction::Clear, AttachmentAction::Keep, {0.0f, 0.0f, 1.0f, 1.0f}};
    const auto pass = device->createRenderPass({&color, 1}, nullptr);
    ASSERT_TRUE(framebuffer && pass);

    // The left half, two triangles.
    const float positions[] = {-1, -1, 0, -1, 0, 1, 0, 1, -1, 1, -1, -1};
    // Twelve floats are 48 bytes, and at 8 bytes per vertex that makes the six vertices drawn
    // below.
    const auto vertices = device->createBuffer(
        {sizeof positions, HeapType::DeviceLocal, BufferUsage::VertexBuffer, BufferUsage::VertexBuffer, 0, 8},
        positions);
    VertexLayoutDescription layoutDescription;
    layoutDescription.addAttribute({0, 0, 16, 0, 0});
    // Two floats of 4 bytes each, the same stride as given to the buffer.
    layoutDescription.addStride(8);
    const auto binding =
        device->createVertexBinding(device->getVertexLayoutCache()->getOrCreateVertexLayout(layoutDescription));
    ASSERT_TRUE(vertices && binding);
    binding->bindVertexBuffers({vertices});

    const auto allocator = device->createCommandAllocator(CommandListType::Direct, device->getDefaultCommandQueue());
    const auto tracker = device->createStateTracker(CommandListType::Direct, allocator);
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->setShaderSignature(device->createShaderSignatureBuilder()->build()), 0);
    EXPECT_EQ(tracker->beginRenderPass(pass, framebuffer, false), 0);
    EXPECT_EQ(tracker->setViewport(Math::IntRectangle{{0, 0}, {16, 16}}), 0);
    EXPECT_EQ(tracker->setScissor(Math::IntRectangle{{0, 0}, {16, 16}}), 0);
    // The stages and the primitive type are only state at this point; together with the signature,
    // the pass and the vertex binding they must be set before the draw, which needs a pipeline
    // made from them.
    tracker->setVertexStageFromEntryPoint(&vertexEntry);
    tracker->setFragmentStageFromEntryPoint(&fragmentEntry);
    tracker->setPrimitiveType(PrimitiveTopology::Triangles);
    EXPECT_EQ(tracker->useVertexBinding(binding), 0);
    EXPECT_EQ(tracker->drawArrays(6, 1, 0, 0), 0);
    ASSERT_TRUE(tracker->currentGraphicsPipelineState()) << "the pipeline was built";
    EXPECT_EQ(tracker->endRenderPass(), 0);
    EXPECT_EQ(tracker->close(), 0);
    device->getDefaultCommandQueue()->addCommandList(tracker);
    // Waits for the submitted work, so that the texels are not read before the draw has finished.
    device->getDefaultCommandQueue()->finishExecution();

    std::vector<std::uint32_t> texels(16 * 16);
    // A row is 16 texels of 4 bytes, 64 bytes, and the whole image 64 * 16 = 1024 bytes, which is
    // exactly the vector's size.
    target->readTextureData(0, 0, 64, 64 * 16, texels.data());
    // Clip x from -1 to 0 covers columns 0 to 7, so column 2 is drawn and column 12 keeps the
    // clear colour. The shape spans the full height, so the first, a middle and the last row must
    // agree, whichever way up the image is.
    for (std::uint32_t row : {0u, 8u, 15u}) {
        EXPECT_EQ(texels[row * 16 + 2], packed(0, 255, 0, 255)) << "row " << row << ", drawn";
        EXPECT_EQ(texels[row * 16 + 12], packed(0, 0, 255, 255)) << "row " << row << ", cleared";
    }
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
