// What the GPU driver's device sends to the Orix C interface, over the recording driver.
#include "RecordingDeviceFixture.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/Shader.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace Korvel::Graphics::Driver::Orix {
namespace {

using namespace RecordingOrix;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two 32-bit words, so sizeof gives 8, the length expected later in the orixSetShaderSource call.
const std::uint32_t spirV[] = {spirVMagicNumber, 0x00010000};
const ShaderModule module{sizeof(spirV), spirV};
// Both entry points share one module and differ in name and stage, so the pipeline test can tell
// their attachments apart.
const ShaderEntryPoint vertexEntry{&module, nullptr, "Test::vertex", ShaderStage::Vertex, {}, {}};
const ShaderEntryPoint fragmentEntry{&module, nullptr, "Test::fragment", ShaderStage::Fragment, {}, {}};

// text with every {name} replaced by its value.
std::string filled(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    // The search restarts at the beginning after each replacement, so a value must not contain its
    // own placeholder or the loop would not end. With b as "#7", "orixSetCullMode({b}, 2)" becomes
    // "orixSetCullMode(#7, 2)"; the 2 added to the name's size covers the braces.
    for (const auto& [name, value] : values)
        for (std::size_t at; (at = text.find("{" + name + "}")) != std::string::npos;)
            text.replace(at, name.size() + 2, value);
    return text;
}

class OrixRenderingDeviceTest : public RecordingDeviceTest {
protected:
    std::string self()
    {
        // The cast relies on the fixture's device being an OrixRenderingDevice. It reads the
        // handle on each call, so self() must not be used after the device is reset.
        return "#" + std::to_string(objectNumber(static_cast<OrixRenderingDevice&>(*device).handle().get()));
    }
};

// The description gets values that differ from one another wherever two arguments could be
// swapped, and the whole call sequence is then compared as text.
TEST_F(OrixRenderingDeviceTest, GraphicsPipelinesAreBuiltInOneFixedCallOrder)
{
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    auto builder = device->createShaderSignatureBuilder();
    description.shaderSignature = builder->build();
    description.vertexLayout = device->createVertexLayout();
    description.vertexStage = device->createShaderStageForEntryPoint(vertexEntry);
    description.fragmentStage = device->createShaderStageForEntryPoint(fragmentEntry);
    // Three attachments are the fewest that tell an index from a bit: the format calls take 0, 1,
    // 2, while the blend and mask calls take 1, 2, 4.
    for (std::uint32_t format : {28u, 91u, 10u})
        description.addColorAttachment(format);
    description.colorAttachments[1].blendingEnabled = true;
    // These six values reach orixSetBlendFunction in the same order, as 5, 6, 1, 2, 1, 5. The
    // other attachments leave blending off and send zeros.
    description.colorAttachments[1].blending = {Raster::BlendFactor::SourceAlpha,
        Raster::BlendFactor::InverseSourceAlpha, Raster::BlendOperation::Add, Raster::BlendFactor::One,
        Raster::BlendFactor::Zero, Raster::BlendOperation::Maximum};
    // Only the green argument of the third attachment's mask turns to 0, which gives 1, 0, 1, 1
    // for bit 4.
    description.colorAttachments[2].writeGreen = false;
    description.depthTestEnabled = true;
    description.depthStencilFormat = 45;
    description.depthFunction = CompareFunction::GreaterEqual;
    // The call takes the clamp before the slope factor, so 1.5, 2.5, 3.5 set here must arrive as
    // 1.5, 3.5, 2.5.
    description.depthBiasConstantFactor = 1.5f;
    description.depthBiasSlopeFactor = 2.5f;
    description.depthBiasClamp = 3.5f;
    description.stencilTestEnabled = true;
    // The call takes the write mask before the read mask: 0x0f arrives first as 15, then 0xf0 as
    // 240.
    description.stencilReadMask = 0xf0;
    description.stencilWriteMask = 0x0f;
    description.stencilFrontFace = {
        StencilOperation::Zero, StencilOperation::Replace, StencilOperation::Invert, CompareFunction::Equal};
    // Only the fail operation of the back face is changed, so its call carries 7 and then three
    // zeros.
    description.stencilBackFace.failOperation = StencilOperation::DecrementAndWrap;
    description.frontFace = FrontFace::Clockwise;
    description.cullMode = CullMode::Back;
    description.primitiveTopology = PrimitiveTopology::Triangles;
    // The handles of the parts are looked up in the call log, so this has to happen before the log
    // is cleared.
    const std::string signature = lastMade("orixBuildShaderSignature");
    const std::string layout = lastMade("orixCreateVertexLayout");
    const std::vector<Call> shaders = callsOf("orixCreateShader");
    driver().calls.clear();

    EXPECT_TRUE(device->createGraphicsPipelineState(description));
    // The builder's number is not known in advance, so it is taken from the result of the recorded
    // creation.
    const std::string b = handleText(callsOf("orixCreatePipelineBuilder")[0]);
    std::vector<std::string> expected;
    // The order of the list is the assertion: the parts come first, then the state of each
    // attachment in turn, then the fixed state. The build comes last but one, because the builder
    // is released only after it.
    for (const char* text : {"orixCreatePipelineBuilder({device})", "orixSetPipelineShaderSignature({b}, {signature})",
             "orixSetVertexLayout({b}, {layout})", "orixAttachShaderWithEntryPoint({b}, {s0}, 0, \"Test::vertex\")",
             "orixAttachShaderWithEntryPoint({b}, {s1}, 1, \"Test::fragment\")", "orixSetRenderTargetCount({b}, 3)",
             "orixSetRenderTargetFormat({b}, 0, 28)", "orixSetBlendState({b}, 1, 0)",
             "orixSetBlendFunction({b}, 1, 0, 0, 0, 0, 0, 0)", "orixSetColorMask({b}, 1, 1, 1, 1, 1)",
             "orixSetRenderTargetFormat({b}, 1, 91)", "orixSetBlendState({b}, 2, 1)",
             "orixSetBlendFunction({b}, 2, 5, 6, 1, 2, 1, 5)", "orixSetColorMask({b}, 2, 1, 1, 1, 1)",
             "orixSetRenderTargetFormat({b}, 2, 10)", "orixSetBlendState({b}, 4, 0)",
             "orixSetBlendFunction({b}, 4, 0, 0, 0, 0, 0, 0)", "orixSetColorMask({b}, 4, 1, 0, 1, 1)",
             "orixSetDepthStencilFormat({b}, 45)", "orixSetDepthState({b}, 1, 0, 7)",
             "orixSetDepthBias({b}, 1.5, 3.5, 2.5)", "orixSetStencilState({b}, 1, 15, 240)",
             "orixSetStencilFrontFace({b}, 1, 2, 3, 4)", "orixSetStencilBackFace({b}, 7, 0, 0, 0)",
             "orixSetSampleDescription({b}, 1, 0)", "orixSetFrontFace({b}, 1)", "orixSetCullMode({b}, 2)",
             "orixSetPolygonMode({b}, 0)", "orixSetPrimitiveType({b}, 5)", "orixBuildPipelineState({b})",
             "orixReleasePipelineBuilder({b})"})
        expected.push_back(filled(text, {{"device", self()}, {"b", b}, {"signature", signature}, {"layout", layout},
                                            {"s0", handleText(shaders[0])}, {"s1", handleText(shaders[1])}}));
    std::vector<std::string> texts = callTexts();
    // resize() would pad a shorter log with empty strings, so the length is checked first. Calls
    // after the builder's release are cut off and not compared.
    ASSERT_GE(texts.size(), expected.size());
    texts.resize(expected.size());
    EXPECT_EQ(texts, expected);
}

TEST_F(OrixRenderingDeviceTest, ComputePipelinesAttachTheirStageByEntryPoint)
{
    const ShaderEntryPoint computeEntry{&module, nullptr, "Test::compute", ShaderStage::Compute, {8, 1, 1}, {}};
    ComputePipelineDescription description{
        device->createShaderSignatureBuilder()->build(), device->createShaderStageForEntryPoint(computeEntry)};
    // Leaves only the calls of the pipeline creation, without those that made the signature and
    // the shader.
    driver().calls.clear();
    EXPECT_TRUE(device->createComputePipelineState(description)->isComputePipelineState());
    EXPECT_THAT(
        callTexts({"orixSetComputePipelineShaderSignature", "orixAttachComputeShaderWithEntryPoint"}).size(), 2u);
    // The compute stage is passed as 3, where the graphics test has 0 for vertex and 1 for
    // fragment.
    EXPECT_THAT(
        callsOf("orixAttachComputeShaderWithEntryPoint")[0].text, ::testing::EndsWith(", 3, \"Test::compute\")"));

    answer("orixBuildComputePipelineState", static_cast<orix_pipeline_state>(nullptr));
    EXPECT_FALSE(device->createComputePipelineState(description));
    // The log was not cleared in between: one release belongs to the pipeline that was built, the
    // other to the refused one.
    EXPECT_EQ(countOf("orixReleaseComputePipelineBuilder"), 2u) << "the builder goes also when the build fails";
}

// Each creation gets an empty pointer for an object it cannot do without. It must return an empty
// pointer before reaching the driver, so that no null handle is passed on.
TEST_F(OrixRenderingDeviceTest, AnEmptyRequiredObjectMakesNoCall)
{
    EXPECT_FALSE(device->createVertexBinding({}));
    EXPECT_FALSE(device->createCommandAllocator(CommandListType::Direct, {}));
    EXPECT_FALSE(device->createCommandList(CommandListType::Direct, {}, {}));
    EXPECT_FALSE(device->createSwapChain({}, {}));
    EXPECT_FALSE(device->createStateTracker(CommandListType::Direct, {}));
    // Nothing is cleared in this test, so the fixture must also hand over the device with an empty
    // log.
    EXPECT_THAT(callTexts(), IsEmpty());
}

// A valid pipeline object that answers no to both questions, so a command list has no graphics or
// compute handle to take from it.
class NeitherPipelineState : public PipelineState {
    KORVEL_CLASS(NeitherPipelineState, PipelineState)

public:
    bool isGraphicsPipelineState() const override { return false; }
    bool isComputePipelineState() const override { return false; }
};

TEST_F(OrixRenderingDeviceTest, CommandListsGetTheirInitialPipelineOnlyWhenItIsOne)
{
    const auto allocator = device->createCommandAllocator(CommandListType::Direct, device->getDefaultCommandQueue());
    const std::string allocatorHandle = lastMade("orixCreateCommandAllocator");
    const auto pipeline = device->createGraphicsPipelineState(PipelineStateDescription::withDefaults());
    const std::string pipelineHandle = lastMade("orixBuildPipelineState");
    // The pipeline and allocator handles were read above; from here the log holds only the command
    // list creations.
    driver().calls.clear();

    EXPECT_TRUE(device->createCommandList(CommandListType::Direct, allocator, pipeline));
    EXPECT_TRUE(device->createCommandList(CommandListType::Copy, allocator, {}));
    // The third list gets an object that is not null but is no usable pipeline. It must still be
    // created, with null in the pipeline's place, just like the second list that got none.
    EXPECT_TRUE(
        device->createCommandList(CommandListType::Compute, allocator, Core::makeSharedObject<NeitherPipelineState>()));
    const std::string prefix = "orixCreateCommandList(" + self() + ", ";
    // The list type is the second argument: Direct is sent as 1, Copy as 4 and Compute as 3.
    EXPECT_THAT(callTexts({"orixCreateCommandList"}),
        ElementsAre(prefix + "1, " + allocatorHandle + ", " + pipelineHandle + ")",
            prefix + "4, " + allocatorHandle + ", null)", prefix + "3, " + allocatorHandle + ", null)"));
}

TEST_F(OrixRenderingDeviceTest, CreationsTheDriverRefusesGiveNothing)
{
    // Pairs the export that will answer null with a creation that depends on it. The function
    // reports only whether an object came back.
    struct Case {
        const char* refusingExport;
        std::function<bool(RenderingDevice&)> created;
    };
    const Case cases[] = {
        {"orixCreateBuffer",
            [](auto& d) {
                return bool(d.createBuffer({64, HeapType::Upload}, nullptr));
            }},
        {"orixCreateTexture",
            [](auto& d) {
                return bool(d.createTexture({TextureType::TwoDimensional, 4, 4, 1, 1, 1}));
            }},
        {"orixCreateSampler", [](auto& d) { return bool(d.createSampler({})); }},
        {"orixCreateFence", [](auto& d) { return bool(d.createFence()); }},
        {"orixCreateRenderPass", [](auto& d) { return bool(d.createRenderPass({}, nullptr)); }},
        {"orixBuildPipelineState",
            [](auto& d) { return bool(d.createGraphicsPipelineState(PipelineStateDescription::withDefaults())); }},
        {"orixCreateShader", [](auto& d) { return bool(d.createSpirVShader(spirV, sizeof(spirV))); }},
    };
    for (const Case& c : cases) {
        clearDriver();
        // The same creation has to succeed first; otherwise the failure below could come from its
        // arguments rather than from the refusal.
        EXPECT_TRUE(c.created(*device)) << c.refusingExport;
        // One null void pointer stands in for the null handle of every type in the table.
        answer(c.refusingExport, static_cast<void*>(nullptr));
        EXPECT_FALSE(c.created(*device)) << c.refusingExport;
    }
}

TEST_F(OrixRenderingDeviceTest, SizesBeyondTheRecordsFieldsAreRefusedNotCut)
{
    // 4294967295 is the last size that fits in 32 bits. Cut to that width, both largest + 1 and 2
    // to the power of 40 would become 0, and the driver would be asked for an empty buffer.
    const std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
    EXPECT_TRUE(device->createBuffer({largest, HeapType::DeviceLocal}, nullptr));
    EXPECT_EQ(valueOf<orix_buffer_description>(callsOf("orixCreateBuffer")[0].pointees[1]).size, largest);
    EXPECT_FALSE(device->createBuffer({largest + 1, HeapType::DeviceLocal}, nullptr));
    EXPECT_FALSE(device->createBuffer({std::uint64_t(1) << 40, HeapType::DeviceLocal}, nullptr));

    TextureDescription texture{TextureType::TwoDimensional, 4, 4, 1, 1, 0xffff, 28};
    EXPECT_TRUE(device->createTexture(texture));
    // 0x10000 is one more than sixteen bits can hold and would be cut to 0, while 0xffff above
    // still passes.
    texture.mipLevels = 0x10000;
    EXPECT_FALSE(device->createTexture(texture));
    // Just the two accepted descriptions reached the driver; the three refused ones made no
    // creation call.
    EXPECT_EQ(countOf("orixCreateBuffer") + countOf("orixCreateTexture"), 2u);
}

TEST_F(OrixRenderingDeviceTest, RecordsCarryTheDescriptionsFieldByField)
{
    // The usage flags are combined bit by bit: VertexBuffer alone arrives as 4 in main_usage, and
    // together with CopyDestination as 5 in usage.
    device->createBuffer({4096, HeapType::Upload, BufferUsage::VertexBuffer | BufferUsage::CopyDestination,
                             BufferUsage::VertexBuffer, MappingFlags::DynamicStorage, 32},
        nullptr);
    const auto buffer = valueOf<orix_buffer_description>(callsOf("orixCreateBuffer")[0].pointees[1]);
    EXPECT_EQ(buffer.size, 4096u);
    EXPECT_EQ(buffer.heap_type, 1u);
    EXPECT_EQ(buffer.usage, 5u);
    EXPECT_EQ(buffer.main_usage, 4u);
    EXPECT_EQ(buffer.mapping_flags, 16u);
    EXPECT_EQ(buffer.stride, 32u);

    SamplerDescription samplerDescription;
    samplerDescription.filter = 0x15;
    // addressV is left at its default on purpose: the record must show 1, 0 and 3 for the three
    // axes, so a value written to the wrong axis would be seen.
    samplerDescription.addressU = AddressMode::Wrap;
    samplerDescription.addressW = AddressMode::Clamp;
    samplerDescription.comparisonEnabled = true;
    samplerDescription.comparisonFunction = CompareFunction::Less;
    samplerDescription.borderColor = {0.25f, 0.5f, 0.75f, 1.0f};
    samplerDescription.maxLod = 10000.0f;
    device->createSampler(samplerDescription);
    const auto sampler = valueOf<orix_sampler_description>(callsOf("orixCreateSampler")[0].pointees[1]);
    EXPECT_EQ(sampler.filter, 0x15u);
    EXPECT_EQ(sampler.address_u, 1u);
    EXPECT_EQ(sampler.address_v, 0u);
    EXPECT_EQ(sampler.address_w, 3u);
    EXPECT_EQ(sampler.comparison_enabled, 1u);
    EXPECT_EQ(sampler.comparison_function, 2u);
    EXPECT_EQ(sampler.border_color[2], 0.75f);
    EXPECT_EQ(sampler.max_lod, 10000.0f);

    // The two attachments differ in format, sample count and quality, so reading the wrong record
    // below would fail.
    const RenderPassAttachmentDescription colors[] = {
        {91, 1, 0, AttachmentAction::Clear, AttachmentAction::Keep, {0, 0, 1, 1}}, {28, 4, 2, {}, {}, {}}};
    const RenderPassDepthStencilDescription depth{
        45, 1, 0, AttachmentAction::Clear, AttachmentAction::Keep, AttachmentAction::Clear, {}, 1.0f, 7};
    const auto withDepth = device->createRenderPass(colors, &depth);
    const auto withoutDepth = device->createRenderPass(colors, nullptr);
    const std::vector<Call> passes = callsOf("orixCreateRenderPass");
    // The recorded bytes are one block: the header, then both color records, then the depth
    // record. The offsets below depend on this order.
    const Bytes& record = passes[0].pointees[1];
    const auto header = valueOf<orix_renderpass_description>(record);
    EXPECT_EQ(header.color_attachment_count, 2u);
    orix_renderpass_color_attachment_description second{};
    // Skips the header and one color record to reach the second. The bytes are copied out because
    // a raw byte buffer need not be aligned for the record type.
    std::memcpy(&second, record.data() + sizeof header + sizeof second, sizeof second);
    EXPECT_EQ(second.format, 28u);
    EXPECT_EQ(second.sample_count, 4u);
    EXPECT_EQ(second.sample_quality, 2u);
    orix_renderpass_depth_stencil_description depthRecord{};
    // The depth record follows both color records, hence twice their size after the header.
    std::memcpy(&depthRecord, record.data() + sizeof header + 2 * sizeof second, sizeof depthRecord);
    EXPECT_EQ(depthRecord.format, 45u);
    EXPECT_EQ(depthRecord.stencil_load_action, 1u);
    EXPECT_EQ(depthRecord.clear_stencil, 7u);
    // Without a depth description the header's pointer must be null, so the driver does not look
    // for a record that is not there.
    EXPECT_EQ(valueOf<orix_renderpass_description>(passes[1].pointees[1]).depth_stencil_attachment, nullptr);

    // The pass object answers for its formats too, and reports 0 when it has no depth attachment.
    EXPECT_THAT(withDepth->getColorAttachmentFormats(), ElementsAre(91u, 28u));
    EXPECT_EQ(withDepth->getDepthStencilAttachmentFormat(), 45u);
    EXPECT_EQ(withoutDepth->getDepthStencilAttachmentFormat(), 0u);
}

TEST_F(OrixRenderingDeviceTest, ShadersTheDriverRefusesOrCannotCompileGiveNothing)
{
    const auto shader = device->createSpirVShader(spirV, sizeof(spirV));
    ASSERT_TRUE(shader);
    const std::string made = lastMade("orixCreateShader");
    EXPECT_THAT(callTexts({"orixCreateShader", "orixSetShaderSource", "orixCompileShader"}),
        ElementsAre("orixCreateShader(" + self() + ", 6)", "orixSetShaderSource(" + made + ", 4, ptr, 8)",
            "orixCompileShader(" + made + ", \"\")"));

    // Both steps come after the shader handle exists, so a failure in either must still release
    // it, exactly once.
    for (const char* failing : {"orixSetShaderSource", "orixCompileShader"}) {
        clearDriver();
        answer(failing, orix_error{ORIX_COMPILATION_ERROR});
        EXPECT_FALSE(device->createSpirVShader(spirV, sizeof(spirV))) << failing;
        EXPECT_EQ(countOf("orixReleaseShader"), 1u) << "the refused shader is let go";
    }
    clearDriver();
    // The array holds only 8 bytes, so the size of 2 to the power of 31 has to be refused before
    // the data is touched. It is one more than a signed 32-bit length can express.
    EXPECT_FALSE(device->createSpirVShader(spirV, std::uint64_t(1) << 31));
    EXPECT_THAT(callTexts(), IsEmpty());
}

TEST_F(OrixRenderingDeviceTest, EveryStageForAnEntryPointMakesItsOwnShader)
{
    EXPECT_TRUE(device->createShaderStageForEntryPoint(vertexEntry));
    // The same entry point again makes a second shader: stages are not cached or shared at this
    // level.
    EXPECT_TRUE(device->createShaderStageForEntryPoint(vertexEntry));
    EXPECT_EQ(countOf("orixCreateShader"), 2u);
    const ShaderEntryPoint withoutModule{nullptr, nullptr, "Test::none", ShaderStage::Vertex, {}, {}};
    EXPECT_FALSE(device->createShaderStageForEntryPoint(withoutModule));
    // An entry point without a module is turned down before a shader is created, so the count
    // stays at 2.
    EXPECT_EQ(countOf("orixCreateShader"), 2u);
}

// Two three-byte pixels take 6 bytes, but the upload must announce rows of 8 bytes and 16 bytes
// for the two rows, which shows that the pixels were widened.
TEST_F(OrixRenderingDeviceTest, ThreeBytePixelsAreUploadedAsFourBytePixels)
{
    const auto data = Raster::TextureData::create();
    data->type = TextureType::TwoDimensional;
    data->pixelFormat = Raster::PixelFormat::R8G8B8_UNORM;
    data->srgbPixelFormat = Raster::PixelFormat::R8G8B8_UNORM_SRGB;
    data->width = data->height = data->depth = 2;
    data->depth = 1;
    data->mipLevelCount = data->layerCount = 1;
    // The layout has to be computed before the block is allocated, because the block's size is
    // taken from totalDataSize.
    ASSERT_TRUE(data->computeLayout());
    data->data = Raster::ByteBlock::zeroed(data->totalDataSize);

    // The sRGB texture is made first, so it is textures[0] with format 29; the plain one follows
    // with 28.
    ASSERT_TRUE(device->createSrgbTextureFromData(*data));
    ASSERT_TRUE(device->createTextureFromData(*data));
    const std::vector<Call> textures = callsOf("orixCreateTexture");
    EXPECT_EQ(valueOf<orix_texture_description>(textures[0].pointees[1]).format, 29u);
    EXPECT_EQ(valueOf<orix_texture_description>(textures[1].pointees[1]).format, 28u);
    // Rows of two four-byte pixels.
    EXPECT_THAT(callsOf("orixUploadTextureData")[0].text, ::testing::EndsWith(", 0, 0, 8, 16, ptr)"));
}

TEST_F(OrixRenderingDeviceTest, FramebuffersGetEveryViewWithAReferenceForTheCall)
{
    const auto texture = device->createTexture({TextureType::TwoDimensional, 8, 8, 1, 1, 1, 28});
    const auto color = texture->createView(texture->getFullViewDescription());
    const auto depth = texture->createView(texture->getFullViewDescription());
    // The views are logged in the order they were made: views[0] is the color view and views[1]
    // the depth view.
    const std::vector<Call> views = callsOf("orixCreateTextureView");
    driver().calls.clear();
    // The empty second entry keeps its slot: the driver is told of 2 color views and finds null in
    // the second place.
    const Core::SharedPointer<TextureView> colors[] = {color, {}};
    EXPECT_TRUE(device->createFramebuffer({8, 4}, colors, depth));
    const Call made = callsOf("orixCreateFrameBuffer")[0];
    EXPECT_EQ(made.text, "orixCreateFrameBuffer(" + self() + ", 8, 4, 2, ptr, " + handleText(views[1]) + ")");
    EXPECT_EQ(valueOf<orix_texture_view>(made.pointees[4]), valueOf<orix_texture_view>(views[0].result));
    // The argument is an array of handles, read here as two of them. The extra parentheses keep
    // the macro from splitting at the comma in the template arguments.
    EXPECT_EQ((valueOf<std::array<orix_texture_view, 2>>(made.pointees[4])[1]), nullptr);
    // Only the color and the depth view are counted; the empty slot takes no reference. Both
    // references are given back once the call is done.
    EXPECT_EQ(countOf("orixAddTextureViewReference"), 2u);
    EXPECT_EQ(countOf("orixReleaseTextureView"), 2u);
}

TEST_F(OrixRenderingDeviceTest, SwapChainsNameTheOneTheyReplaceButDoNotKeepIt)
{
    SwapChainCreateInfo info;
    info.displayHandle = 0x1000;
    info.windowHandle = 0x2000;
    info.windowSystemName = Basl::String::fromCString("xlib");
    info.colorFormat = 91;
    info.depthStencilFormat = 45;
    info.width = 640;
    info.height = 480;
    // The low 32 bits of this count are 3, and that is what buffer_count must show, with the
    // reserved fields still zero.
    info.bufferCount = (std::uint64_t(1) << 32) + 3;
    info.flags = 1;
    info.overlayX = -5;
    // An optional, so that the first swap chain can be let go while the second is still alive.
    std::optional<Core::SharedPointer<SwapChain>> first =
        device->createSwapChain(info, device->getDefaultCommandQueue());
    ASSERT_TRUE(*first);
    EXPECT_EQ((*first)->getColorBufferFormat(), 91u);
    EXPECT_EQ((*first)->getDepthStencilFormat(), 45u);
    const std::string firstHandle = lastMade("orixCreateSwapChain");

    info.oldSwapChain = *first;
    const auto second = device->createSwapChain(info, device->getDefaultCommandQueue());
    // The create info holds a reference of its own. If it were kept, first.reset() below would not
    // be the last release and the final check would fail.
    info.oldSwapChain.reset();
    const Call made = callsOf("orixCreateSwapChain")[1];
    const auto record = valueOf<orix_swap_chain_create_info>(made.pointees[2]);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record.display), 0x1000u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record.window), 0x2000u);
    EXPECT_EQ(record.color_format, 91u);
    EXPECT_EQ(record.width, 640u);
    EXPECT_EQ(record.buffer_count, 3u);
    EXPECT_EQ(record.reserved[0] | record.reserved[1], 0u);
    EXPECT_EQ(record.flags, 1u);
    // The offset is signed and must arrive as -5, not as a large positive number.
    EXPECT_EQ(record.x, -5);
    EXPECT_EQ("#" + std::to_string(objectNumber(record.old_swap_chain)), firstHandle);

    // second is still in scope here, so a reference kept by it would hold back the release
    // expected below.
    first.reset();
    EXPECT_THAT(callTexts({"orixReleaseSwapChain"}), Contains("orixReleaseSwapChain(" + firstHandle + ")"))
        << "the new swap chain keeps no reference to the one it replaced";
}

TEST_F(OrixRenderingDeviceTest, TheLastHolderReleasesTheDeviceHandleFirst)
{
    // The handle is read while the device still exists; self() would go through an empty pointer
    // after the reset.
    const std::string deviceHandle = self();
    device.reset();
    const std::vector<std::string> releases = callTexts({"orixReleaseDevice", "orixReleaseCommandQueue"});
    // Exactly two releases also means that nobody else held the device, and it makes the two index
    // accesses below valid.
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_EQ(releases[0], "orixReleaseDevice(" + deviceHandle + ")");
    EXPECT_THAT(releases[1], ::testing::StartsWith("orixReleaseCommandQueue("));
}

} // namespace
} // namespace Korvel::Graphics::Driver::Orix
