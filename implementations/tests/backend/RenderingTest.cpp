// Render passes, framebuffers, draws, dispatches and swap chains on the device, read back.
#include "OrixDeviceTest.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Gives each test one direct command list that is already recording. A test records into it, calls
// execute() to run the commands and wait for them, and then reads textures or buffers back on the
// CPU to compare exact values. The helpers build the small 16 x 16 targets, signatures and
// pipeline builders the tests share; whatever they return belongs to the test, which has to
// release it before the base class takes the device down.
class Rendering : public OrixDeviceTest {
protected:
    void SetUp() override
    {
        OrixDeviceTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // checked here before the device and queue are used.
        if (HasFatalFailure())
            return;
        allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
        list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
        ASSERT_NE(list, nullptr);
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown() even after SetUp() failed fatally, so the list can still be
        // null here. The list is released before the allocator it records into, and both before
        // the base class lets go of the device.
        if (list != nullptr) {
            EXPECT_EQ(orixReleaseCommandList(list), ORIX_OK);
            EXPECT_EQ(orixReleaseCommandAllocator(allocator), ORIX_OK);
        }
        OrixDeviceTest::TearDown();
    }

    // Submits what has been recorded, waits for the queue to drain and leaves the list recording
    // again, so a test can call it many times. The order matters: a list must be closed to be
    // submitted, and the allocator may be reset only once the device has finished with its
    // commands. On return the results can be read back, and objects used by the commands can be
    // released.
    void execute()
    {
        ASSERT_EQ(orixCloseCommandList(list), ORIX_OK);
        ASSERT_EQ(orixAddCommandList(queue, list), ORIX_OK);
        ASSERT_EQ(orixFinishQueueExecution(queue), ORIX_OK);
        ASSERT_EQ(orixResetCommandAllocator(allocator), ORIX_OK);
        ASSERT_EQ(orixResetCommandList(list, allocator, nullptr), ORIX_OK);
    }

    // Makes a 16 x 16 texture that can be rendered to and also read back by texels(). Its main
    // usage is sampled rather than attachment, which the test on depth view aspects depends on.
    orix_texture target(orix_texture_format format, orix_texture_usage_mask attachment, uint32_t layers = 1)
    {
        orix_texture_description description = textureDescription(ORIX_TEXTURE_TYPE_2D, format, 16, 16, layers);
        description.usage = attachment | ORIX_TEXTURE_USAGE_COPY_SOURCE | ORIX_TEXTURE_USAGE_SAMPLED;
        description.main_usage = ORIX_TEXTURE_USAGE_SAMPLED;
        return createTexture(description);
    }

    // A 16 x 16 R8G8B8A8 colour target with its view and framebuffer, and a pass that clears it
    // to black.
    struct ColourTarget {
        orix_texture texture = nullptr;
        orix_texture_view view = nullptr;
        orix_framebuffer framebuffer = nullptr;
        orix_renderpass pass = nullptr;
    };
    // The pass describes one colour attachment of the same format and sample count as the texture,
    // and no depth, which matches the formats triangleBuilder() sets. The caller owns all four
    // objects and hands them to release() together.
    ColourTarget colourTarget()
    {
        ColourTarget made;
        made.texture = target(28, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
        made.view = orixGetOrCreateFullTextureView(made.texture);
        made.framebuffer = orixCreateFrameBuffer(device, 16, 16, 1, &made.view, nullptr);
        const orix_renderpass_color_attachment_description attachment{28, 1, 0, 1, 0, {0, 0, 0, 1}};
        const orix_renderpass_description passDescription{1, 0, &attachment, nullptr};
        made.pass = orixCreateRenderPass(device, &passDescription);
        EXPECT_NE(made.pass, nullptr);
        return made;
    }
    // Releases in reverse order of creation, so that the framebuffer goes before the view it
    // attaches and the view before its texture. The struct is const here, so the caller's handles
    // keep their old values and must not be used again.
    static void release(const ColourTarget& made)
    {
        EXPECT_EQ(orixReleaseRenderPass(made.pass), ORIX_OK);
        EXPECT_EQ(orixReleaseFramebuffer(made.framebuffer), ORIX_OK);
        EXPECT_EQ(orixReleaseTextureView(made.view), ORIX_OK);
        EXPECT_EQ(orixReleaseTexture(made.texture), ORIX_OK);
    }

    // A builder of triangles into one R8G8B8A8 target without depth, given all a build needs.
    orix_pipeline_builder triangleBuilder(
        orix_shader_signature signature, orix_shader vertex, orix_shader fragment, orix_vertex_layout layout)
    {
        // The caller owns the returned builder. Cull mode is not set here, so a test that depends
        // on it sets it before building.
        orix_pipeline_builder builder = orixCreatePipelineBuilder(device);
        EXPECT_EQ(orixSetPipelineShaderSignature(builder, signature), ORIX_OK);
        EXPECT_EQ(orixAttachShader(builder, vertex), ORIX_OK);
        EXPECT_EQ(orixAttachShader(builder, fragment), ORIX_OK);
        EXPECT_EQ(orixSetVertexLayout(builder, layout), ORIX_OK);
        EXPECT_EQ(orixSetPrimitiveType(builder, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES), ORIX_OK);
        EXPECT_EQ(orixSetRenderTargetFormat(builder, 0, 28), ORIX_OK);
        // Format 0 stands for no depth attachment and has to agree with the pass, which has none
        // either.
        EXPECT_EQ(orixSetDepthStencilFormat(builder, 0), ORIX_OK);
        return builder;
    }

    // Begins the target's pass and binds what a draw over all of it needs.
    void beginDraw(const ColourTarget& into, orix_shader_signature signature, orix_pipeline_state pipeline,
        orix_vertex_binding binding)
    {
        // The pass is left open on purpose: the caller records its draw, ends the pass and then
        // calls execute(). Since execute() resets the list, this whole sequence is recorded anew
        // for each draw.
        EXPECT_EQ(orixBeginRenderPass(list, into.pass, into.framebuffer, 0), ORIX_OK);
        EXPECT_EQ(orixSetViewport(list, 0, 0, 16, 16), ORIX_OK);
        EXPECT_EQ(orixSetScissor(list, 0, 0, 16, 16), ORIX_OK);
        EXPECT_EQ(orixSetShaderSignature(list, signature), ORIX_OK);
        EXPECT_EQ(orixUsePipelineState(list, pipeline), ORIX_OK);
        EXPECT_EQ(orixUseVertexBinding(list, binding), ORIX_OK);
    }

    // The 32-bit texels of a 16 x 16 layer.
    std::vector<uint32_t> texels(orix_texture texture, uint32_t layer = 0)
    {
        std::vector<uint32_t> words(16 * 16);
        // A row is 16 texels of 4 bytes, 64 bytes, and a layer is 16 such rows, 1024 bytes. The
        // texel at column x and row y is therefore word y * 16 + x. 32-bit depth has the same
        // size, so its floats arrive here as raw bits, to be compared with bitsOf().
        EXPECT_EQ(orixReadTextureData(texture, 0, layer, 64, 64 * 16, words.data()), ORIX_OK);
        return words;
    }

    // One bank of a storage buffer that starts with a single table, and one constant.
    orix_shader_signature countingSignature()
    {
        orix_shader_signature_builder builder = orixCreateShaderSignatureBuilder(device);
        // The bank starts with room for one table, so the second binding created from this
        // signature already has to make it grow. The test of growing banks relies on that number.
        EXPECT_EQ(orixBeginShaderSignatureBindingBank(builder, 1), ORIX_OK);
        EXPECT_EQ(
            orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_STORAGE_BUFFER, 1), ORIX_OK);
        // A single constant means 4 bytes: a push of 8 bytes against this signature is out of
        // bounds.
        EXPECT_EQ(orixAddShaderSignatureBindingConstant(builder), ORIX_OK);
        orix_shader_signature signature = orixBuildShaderSignature(builder);
        // The signature stays valid without its builder, so just the signature is left for the
        // caller to release.
        EXPECT_EQ(orixReleaseShaderSignatureBuilder(builder), ORIX_OK);
        return signature;
    }

    orix_command_allocator allocator = nullptr;
    orix_command_list list = nullptr;
};

// Red goes into the lowest byte, matching the R, G, B, A byte order of a texel read as a
// little-endian word: opaque red is 0xFF0000FF. Each part is widened before its shift, because a
// uint8_t would be promoted to int and 255 << 24 does not fit there.
uint32_t packed(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return uint32_t{r} | uint32_t{g} << 8 | uint32_t{b} << 16 | uint32_t{a} << 24;
}

// Copies the bytes instead of casting the pointer, which would break the aliasing rules. For
// example, 0.5f gives 0x3F000000. Comparing bits demands an exact match, so the depths used by the
// tests are multiples of 1/8, which a float holds without rounding.
uint32_t bitsOf(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return bits;
}

TEST_F(Rendering, PassesClearOnlyTheAttachmentsTheFramebufferHas)
{
    orix_texture first = target(28, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
    orix_texture second = target(28, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
    orix_texture_view views[] = {orixGetOrCreateFullTextureView(first), orixGetOrCreateFullTextureView(second)};
    orix_framebuffer framebuffer = orixCreateFrameBuffer(device, 16, 16, 2, views, nullptr);
    ASSERT_NE(framebuffer, nullptr);
    // A pass of three colour attachments and a depth attachment on a framebuffer of two colours.
    const orix_renderpass_color_attachment_description colors[] = {
        {28, 1, 0, 1, 0, {0, 0, 1, 1}}, {28, 1, 0, 1, 0, {1, 0, 0, 1}}, {28, 1, 0, 1, 0, {0, 1, 0, 1}}};
    const orix_renderpass_depth_stencil_description depth{ORIX_TEXTURE_FORMAT_D32_FLOAT, 1, 0, 1, 0, 0, 0, 1.0f, 0};
    const orix_renderpass_description description{3, 0, colors, &depth};
    orix_renderpass pass = orixCreateRenderPass(device, &description);
    ASSERT_NE(pass, nullptr);
    // The pass has more attachments than the framebuffer, and beginning it must still succeed,
    // with the third colour and the depth left out. An empty pass is enough, since the clear
    // happens without a draw.
    EXPECT_EQ(orixBeginRenderPass(list, pass, framebuffer, 0), ORIX_OK);
    EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
    execute();
    // Each texture must have the colour of its own index, blue for 0 and red for 1, so swapped
    // attachments would show. Word 100 is row 6, column 4, away from the corner.
    EXPECT_EQ(texels(first)[0], packed(0, 0, 255, 255));
    EXPECT_EQ(texels(second)[100], packed(255, 0, 0, 255));

    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
    for (orix_texture_view view : views)
        EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    for (orix_texture texture : {first, second})
        EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Rendering, DepthOnlyPassesDrawIntoOneLayerOfTheirTexture)
{
    // Eight shadow maps in the layers of one texture: each pass clears its own layer only.
    orix_texture shadows = target(ORIX_TEXTURE_FORMAT_D32_FLOAT, ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT, 8);
    ASSERT_NE(shadows, nullptr);
    orix_texture_view_description layer{};
    // Takes the format and the other fields from the full view; the loop then changes only the
    // range of layers, so that each view covers exactly one.
    EXPECT_EQ(orixGetTextureFullViewDescription(shadows, &layer), ORIX_OK);
    const orix_renderpass_depth_stencil_description depth{ORIX_TEXTURE_FORMAT_D32_FLOAT, 1, 0, 1, 0, 0, 0, 1.0f, 0};
    const orix_renderpass_description description{0, 0, nullptr, &depth};
    orix_renderpass pass = orixCreateRenderPass(device, &description);
    std::vector<orix_texture_view> views;
    std::vector<orix_framebuffer> framebuffers;
    for (uint32_t i = 0; i < 8; ++i) {
        layer.first_layer = i;
        layer.layer_count = 1;
        views.push_back(orixCreateTextureView(shadows, &layer));
        // No colours, so the count is 0 and the array null; the depth view is the only attachment.
        framebuffers.push_back(orixCreateFrameBuffer(device, 16, 16, 0, nullptr, views.back()));
        ASSERT_NE(framebuffers.back(), nullptr);
        // All eight rounds share one pass and change its clear value between them. Each round is
        // executed before the next one begins, and layer 3, for instance, is cleared to 3 / 8 =
        // 0.375.
        EXPECT_EQ(orixSetDepthStencilClearValue(pass, orix_depth_stencil_value{i / 8.0f, 0}), ORIX_OK);
        EXPECT_EQ(orixBeginRenderPass(list, pass, framebuffers.back(), 0), ORIX_OK);
        EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
        execute();
    }
    // Reading starts after the last pass, so a clear that spilled into other layers would be seen:
    // if the last pass cleared the whole texture, each layer would hold 0.875 instead of its own
    // value.
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(texels(shadows, i)[37], bitsOf(i / 8.0f)) << "layer " << i;

    for (orix_framebuffer framebuffer : framebuffers)
        EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
    for (orix_texture_view view : views)
        EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    EXPECT_EQ(orixReleaseTexture(shadows), ORIX_OK);
}

TEST_F(Rendering, DepthAttachmentsAreClearedWhateverAspectTheirViewNames)
{
    // A view for sampling (what a full view of a mainly sampled texture names) is bound as the
    // depth target all the same, so its depth must be cleared like that of a depth view.
    orix_texture depthTexture = target(ORIX_TEXTURE_FORMAT_D32_FLOAT, ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT);
    ASSERT_NE(depthTexture, nullptr);
    orix_texture_view_description viewDescription{};
    EXPECT_EQ(orixGetTextureFullViewDescription(depthTexture, &viewDescription), ORIX_OK);
    // The clear depth of 0 given here is replaced before each pass below, so it must never turn up
    // in the texture.
    const orix_renderpass_depth_stencil_description depth{ORIX_TEXTURE_FORMAT_D32_FLOAT, 1, 0, 1, 0, 0, 0, 0.0f, 0};
    const orix_renderpass_description description{0, 0, nullptr, &depth};
    orix_renderpass pass = orixCreateRenderPass(device, &description);
    // The first entry is whatever aspect the full view reports; the other two are named outright
    // so that both are covered whatever that one is.
    const orix_texture_usage_mask aspects[] = {
        viewDescription.aspect, ORIX_TEXTURE_USAGE_SAMPLED, ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT};
    // Each round clears to a new depth, 0.25, 0.375 and 0.5. With the same value each time, a
    // clear that was skipped would go unnoticed, because the texture would still hold the depth of
    // the round before.
    float clearDepth = 0.25f;
    for (orix_texture_usage_mask aspect : aspects) {
        viewDescription.aspect = aspect;
        orix_texture_view view = orixCreateTextureView(depthTexture, &viewDescription);
        orix_framebuffer framebuffer = orixCreateFrameBuffer(device, 16, 16, 0, nullptr, view);
        ASSERT_NE(framebuffer, nullptr);
        EXPECT_EQ(orixSetDepthStencilClearValue(pass, orix_depth_stencil_value{clearDepth, 0}), ORIX_OK);
        EXPECT_EQ(orixBeginRenderPass(list, pass, framebuffer, 0), ORIX_OK);
        EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
        execute();
        EXPECT_EQ(texels(depthTexture)[200], bitsOf(clearDepth)) << "aspect " << aspect;
        clearDepth += 0.125f;
        // The framebuffer and view can go inside the loop because execute() has already waited for
        // the pass that used them.
        EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
        EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    }

    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    EXPECT_EQ(orixReleaseTexture(depthTexture), ORIX_OK);
}

} // namespace

namespace {

// Each invocation writes one word at its own global index: base plus three times the index. A
// group has 64 invocations, so the 4 groups dispatched by the tests fill 256 words, the 1024 bytes
// of their buffers.
const char* const countingShader = R"(#version 450
layout(local_size_x = 64) in;
layout(set = 0, binding = 0) buffer Words { uint words[]; };
layout(push_constant) uniform Constants { uint base; };
void main() { words[gl_GlobalInvocationID.x] = base + gl_GlobalInvocationID.x * 3u; }
)";

TEST_F(Rendering, DispatchesWriteStorageBuffers)
{
    orix_shader_signature signature = countingSignature();
    ASSERT_NE(signature, nullptr);
    orix_shader shader = spirvShader(ORIX_SHADER_TYPE_COMPUTE, countingShader);
    orix_compute_pipeline_builder builder = orixCreateComputePipelineBuilder(device);
    // A build needs both a signature and a shader. A refused build returns null and leaves the
    // builder usable, as the same one is completed step by step and then succeeds.
    EXPECT_EQ(orixBuildComputePipelineState(builder), nullptr);
    EXPECT_EQ(orixSetComputePipelineShaderSignature(builder, signature), ORIX_OK);
    EXPECT_EQ(orixBuildComputePipelineState(builder), nullptr) << "no shader yet";
    EXPECT_EQ(orixAttachComputeShader(builder, shader), ORIX_OK);
    // Released before the build on purpose: the builder has to hold the shader by itself until the
    // pipeline is made.
    EXPECT_EQ(orixReleaseShader(shader), ORIX_OK) << "the builder keeps its shader";
    orix_pipeline_state pipeline = orixBuildComputePipelineState(builder);
    ASSERT_NE(pipeline, nullptr);

    orix_buffer words = createBuffer(1024, ORIX_HEAP_TYPE_DEVICE_LOCAL,
        ORIX_BUFFER_USAGE_STORAGE_BUFFER | ORIX_BUFFER_USAGE_COPY_SOURCE, ORIX_MAPPING_DYNAMIC_STORAGE);
    orix_shader_resource_binding binding = orixCreateShaderResourceBinding(signature, 0);
    EXPECT_EQ(orixBindStorageBuffer(binding, 0, words), ORIX_OK);
    const uint32_t base = 1000;
    EXPECT_EQ(orixSetShaderSignature(list, signature), ORIX_OK);
    // Refused for its size, and the list must remain usable afterwards, since the valid push and
    // the dispatch go into the same one.
    EXPECT_EQ(orixPushConstants(list, 0, 8, &base), ORIX_OUT_OF_BOUNDS) << "one constant only";
    EXPECT_EQ(orixUsePipelineState(list, pipeline), ORIX_OK);
    EXPECT_EQ(orixUseComputeShaderResources(list, binding), ORIX_OK);
    EXPECT_EQ(orixPushConstants(list, 0, 4, &base), ORIX_OK);
    EXPECT_EQ(orixDispatchCompute(list, 4, 1, 1), ORIX_OK);
    EXPECT_EQ(orixBufferMemoryBarrier(list, words, 0, 0, 0, 0, 0, 0), ORIX_OK);
    execute();
    std::vector<uint32_t> result(256);
    EXPECT_EQ(orixReadBufferData(words, 0, 1024, result.data()), ORIX_OK);
    // Steps of 51 reach 0, 51, 102, 153, 204 and 255, so both ends and all four groups are
    // sampled. The last word must be 1000 + 255 * 3 = 1765.
    for (uint32_t i = 0; i < 256; i += 51)
        EXPECT_EQ(result[i], 1000 + i * 3) << i;

    EXPECT_EQ(orixReleaseShaderResourceBinding(binding), ORIX_OK);
    EXPECT_EQ(orixReleaseBuffer(words), ORIX_OK);
    EXPECT_EQ(orixReleasePipelineState(pipeline), ORIX_OK);
    EXPECT_EQ(orixReleaseComputePipelineBuilder(builder), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
}

// A bank that starts with one table grows for every binding past it, so its tables move to
// larger heaps: a list closed before the move, and one that the move catches half-recorded,
// still reach the buffers their bindings held.
TEST_F(Rendering, AFullBankGrowsAndListsRecordedBeforeKeepTheirTables)
{
    orix_shader_signature signature = countingSignature();
    ASSERT_NE(signature, nullptr);
    orix_compute_pipeline_builder builder = orixCreateComputePipelineBuilder(device);
    EXPECT_EQ(orixSetComputePipelineShaderSignature(builder, signature), ORIX_OK);
    orix_shader shader = spirvShader(ORIX_SHADER_TYPE_COMPUTE, countingShader);
    EXPECT_EQ(orixAttachComputeShader(builder, shader), ORIX_OK);
    orix_pipeline_state pipeline = orixBuildComputePipelineState(builder);
    ASSERT_NE(pipeline, nullptr);

    constexpr uint32_t count = 3;
    orix_buffer words[count];
    orix_shader_resource_binding bindings[count];
    // Creating the binding is what takes a table from the bank. The first one fits; the second and
    // third find it too small. An ASSERT in a lambda returns from the lambda alone.
    const auto bindNext = [&](uint32_t i) {
        words[i] = createBuffer(1024, ORIX_HEAP_TYPE_DEVICE_LOCAL,
            ORIX_BUFFER_USAGE_STORAGE_BUFFER | ORIX_BUFFER_USAGE_COPY_SOURCE, ORIX_MAPPING_DYNAMIC_STORAGE);
        bindings[i] = orixCreateShaderResourceBinding(signature, 0);
        ASSERT_NE(bindings[i], nullptr) << i;
        EXPECT_EQ(orixBindStorageBuffer(bindings[i], 0, words[i]), ORIX_OK);
    };
    // The base differs for each binding, 1000, 2000 and 3000, so a dispatch that reached another
    // binding's buffer would leave values that tell the two apart.
    const auto dispatch = [&](orix_command_list into, uint32_t i) {
        const uint32_t base = 1000 * (i + 1);
        EXPECT_EQ(orixUseComputeShaderResources(into, bindings[i]), ORIX_OK);
        EXPECT_EQ(orixPushConstants(into, 0, 4, &base), ORIX_OK);
        EXPECT_EQ(orixDispatchCompute(into, 4, 1, 1), ORIX_OK);
        EXPECT_EQ(orixBufferMemoryBarrier(into, words[i], 0, 0, 0, 0, 0, 0), ORIX_OK);
    };
    // Recorded once per list. It is not repeated after the second move, so the dispatch that
    // follows has to work with the signature and pipeline set earlier.
    const auto begin = [&](orix_command_list into) {
        EXPECT_EQ(orixSetShaderSignature(into, signature), ORIX_OK);
        EXPECT_EQ(orixUsePipelineState(into, pipeline), ORIX_OK);
    };

    // This list needs an allocator of its own: the fixture's list is recording at the same time,
    // and two lists cannot record into one allocator at once.
    orix_command_allocator earlierAllocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    orix_command_list earlier = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, earlierAllocator, nullptr);
    ASSERT_NE(earlier, nullptr);
    bindNext(0);
    begin(earlier);
    dispatch(earlier, 0);
    EXPECT_EQ(orixCloseCommandList(earlier), ORIX_OK);
    bindNext(1); // the first move
    begin(list);
    dispatch(list, 1);
    bindNext(2); // the second, while the list records
    dispatch(list, 2);
    // The earlier list is submitted only now, after both moves, although its table was recorded
    // before the first. execute() then submits the other list and drains the queue, which covers
    // both.
    EXPECT_EQ(orixAddCommandList(queue, earlier), ORIX_OK);
    execute();
    for (uint32_t i = 0; i < count; ++i) {
        std::vector<uint32_t> result(256);
        EXPECT_EQ(orixReadBufferData(words[i], 0, 1024, result.data()), ORIX_OK);
        // Steps of 85 reach 0, 85, 170 and 255, one word in each group. For the third buffer the
        // last one must be 3000 + 765 = 3765.
        for (uint32_t k = 0; k < 256; k += 85)
            EXPECT_EQ(result[k], 1000 * (i + 1) + k * 3) << i << ", " << k;
    }

    EXPECT_EQ(orixReleaseCommandList(earlier), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandAllocator(earlierAllocator), ORIX_OK);
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(orixReleaseShaderResourceBinding(bindings[i]), ORIX_OK);
        EXPECT_EQ(orixReleaseBuffer(words[i]), ORIX_OK);
    }
    EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
    EXPECT_EQ(orixReleasePipelineState(pipeline), ORIX_OK);
    EXPECT_EQ(orixReleaseComputePipelineBuilder(builder), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
}

} // namespace

namespace {

TEST_F(Rendering, MultisampledTargetsResolveIntoSingleSampledOnes)
{
    orix_texture_description description = textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 16, 16);
    description.usage = ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT | ORIX_TEXTURE_USAGE_COPY_SOURCE;
    description.main_usage = ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT;
    orix_texture resolved = createTexture(description);
    // The second texture differs from the first in its sample count alone, so size and format
    // agree, as a resolve requires.
    description.sample_count = 4;
    orix_texture multisampled = createTexture(description);
    ASSERT_NE(resolved, nullptr);
    ASSERT_NE(multisampled, nullptr);
    orix_texture_view resolvedView = orixGetOrCreateFullTextureView(resolved);
    orix_texture_view multisampledView = orixGetOrCreateFullTextureView(multisampled);
    orix_framebuffer destination = orixCreateFrameBuffer(device, 16, 16, 1, &resolvedView, nullptr);
    orix_framebuffer source = orixCreateFrameBuffer(device, 16, 16, 1, &multisampledView, nullptr);
    // The 4 samples match the source framebuffer, the one this pass begins on. The destination is
    // never rendered to, so its colour can come only from the resolve.
    const orix_renderpass_color_attachment_description color{28, 4, 0, 1, 0, {1, 0.5f, 0, 1}};
    const orix_renderpass_description passDescription{1, 0, &color, nullptr};
    orix_renderpass pass = orixCreateRenderPass(device, &passDescription);
    EXPECT_EQ(orixBeginRenderPass(list, pass, source, 0), ORIX_OK);
    EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
    // The destination comes first and the source second. Both refused calls must leave the list
    // fit to record the valid resolve, which follows the end of the pass.
    EXPECT_EQ(orixResolveFramebuffer(list, source, source), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixResolveFramebuffer(list, destination, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixResolveFramebuffer(list, destination, source), ORIX_OK);
    execute();
    // All four samples hold the clear colour, so their average is that same colour. Half intensity
    // is 0.5 * 255 = 127.5, stored as 128.
    EXPECT_EQ(texels(resolved)[0], packed(255, 128, 0, 255));

    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    for (orix_framebuffer framebuffer : {destination, source})
        EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
    for (orix_texture_view view : {resolvedView, multisampledView})
        EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    for (orix_texture texture : {resolved, multisampled})
        EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Rendering, APassOnAFramebufferWithAMissingAttachmentIsRefused)
{
    orix_texture texture = target(28, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
    orix_texture_view view = orixGetOrCreateFullTextureView(texture);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
    // The view outlives its texture: the framebuffer cannot attach it.
    orix_framebuffer framebuffer = orixCreateFrameBuffer(device, 16, 16, 1, &view, nullptr);
    // Creating the framebuffer still succeeds; the missing attachment is reported later, when a
    // pass begins on it.
    ASSERT_NE(framebuffer, nullptr);
    const orix_renderpass_color_attachment_description color{28, 1, 0, 1, 0, {0, 0, 1, 1}};
    const orix_renderpass_description passDescription{1, 0, &color, nullptr};
    orix_renderpass pass = orixCreateRenderPass(device, &passDescription);
    // A refused begin opens no pass, so there is nothing to end or execute here, and TearDown()
    // releases the list while it is still recording.
    EXPECT_EQ(orixBeginRenderPass(list, pass, framebuffer, 0), ORIX_ERROR);
    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
    EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
}

} // namespace

namespace {

const char* const positionShader = R"(#version 450
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

const char* const greenShader = R"(#version 450
layout(location = 0) out vec4 color;
void main() { color = vec4(0.0, 1.0, 0.0, 1.0); }
)";

TEST_F(Rendering, IndexedDrawsCullTheFacesTheBuilderNames)
{
    // Building straight away, without a bank or constant, must give a valid empty signature, since
    // these shaders read no resources.
    orix_shader_signature_builder signatureBuilder = orixCreateShaderSignatureBuilder(device);
    orix_shader_signature signature = orixBuildShaderSignature(signatureBuilder);
    ASSERT_NE(signature, nullptr) << "a signature without banks";
    orix_vertex_layout layout = orixCreateVertexLayout(device);
    // One vertex is two 4-byte floats.
    const uint32_t stride = 8;
    const orix_vertex_attrib_description position{0, 0, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 0, 0};
    EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, &stride, 1, &position), ORIX_OK);
    orix_shader vertex = spirvShader(ORIX_SHADER_TYPE_VERTEX, positionShader);
    orix_shader fragment = spirvShader(ORIX_SHADER_TYPE_FRAGMENT, greenShader);
    orix_pipeline_builder builder = triangleBuilder(signature, vertex, fragment, layout);
    EXPECT_EQ(orixSetCullMode(builder, ORIX_CULL_MODE_BACK), ORIX_OK);
    orix_pipeline_state pipeline = orixBuildPipelineState(builder);
    ASSERT_NE(pipeline, nullptr);

    // A quad of two counter-clockwise triangles over the left half, and one clockwise
    // triangle over the right half, which the back-face culling drops.
    const float positions[] = {-1, -1, 0, -1, 0, 1, -1, 1, 0.2f, -1, 0.2f, 1, 1, -1};
    // The first two triangles share corners 0 and 2 of the quad. The third goes from (0.2, -1) up
    // to (0.2, 1) and then down to (1, -1), which is clockwise with y pointing up.
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    orix_buffer vertices =
        createBuffer(sizeof positions, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0, positions);
    orix_buffer_description indexDescription{sizeof indices, ORIX_HEAP_TYPE_DEVICE_LOCAL,
        ORIX_BUFFER_USAGE_INDEX_BUFFER, ORIX_BUFFER_USAGE_INDEX_BUFFER, 0, 2};
    orix_buffer indexBuffer = orixCreateBuffer(device, &indexDescription, indices);
    orix_vertex_binding binding = orixCreateVertexBinding(device, layout);
    EXPECT_EQ(orixBindVertexBuffers(binding, 1, &vertices), ORIX_OK);

    const ColourTarget color = colourTarget();
    beginDraw(color, signature, pipeline, binding);
    EXPECT_EQ(orixUseIndexBuffer(list, indexBuffer), ORIX_OK);
    // Nine indices make three triangles in one instance.
    EXPECT_EQ(orixDrawElements(list, 9, 1, 0, 0, 0), ORIX_OK);
    EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
    execute();
    const std::vector<uint32_t> pixels = texels(color.texture);
    // Row 8, column 2 has its centre at x = 2.5 / 8 - 1 = -0.6875, inside the quad. Column 10 is
    // at 0.3125, between the triangle's left edge at 0.2 and its slanted edge near 0.6, so it
    // would be green if the triangle were drawn and stays at the black clear colour because it is
    // culled.
    EXPECT_EQ(pixels[8 * 16 + 2], packed(0, 255, 0, 255)) << "the quad";
    EXPECT_EQ(pixels[8 * 16 + 10], packed(0, 0, 0, 255)) << "the culled triangle";

    release(color);
    EXPECT_EQ(orixReleaseVertexBinding(binding), ORIX_OK);
    for (orix_buffer buffer : {vertices, indexBuffer})
        EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
    EXPECT_EQ(orixReleasePipelineState(pipeline), ORIX_OK);
    EXPECT_EQ(orixReleasePipelineBuilder(builder), ORIX_OK);
    for (orix_shader shader : {vertex, fragment})
        EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
    EXPECT_EQ(orixReleaseVertexLayout(layout), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignatureBuilder(signatureBuilder), ORIX_OK);
}

} // namespace

namespace {

TEST_F(Rendering, SwapChainsWithoutAWindowCycleTheirBuffers)
{
    orix_swap_chain_create_info info{};
    info.color_format = ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM_SRGB;
    info.depth_stencil_format = ORIX_TEXTURE_FORMAT_D24_UNORM_S8_UINT;
    info.width = 32;
    info.height = 32;
    info.buffer_count = 1;
    EXPECT_EQ(orixCreateSwapChain(device, queue, &info), nullptr) << "one buffer cannot flip";
    EXPECT_EQ(orixCreateSwapChain(device, queue, nullptr), nullptr);
    // Only the buffer count changes from the refused attempt, so the count alone decides between
    // null and a chain.
    info.buffer_count = 3;
    orix_swap_chain chain = orixCreateSwapChain(device, queue, &info);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(orixGetFramebufferCount(chain), 3u);
    // The colour and depth formats repeat those of the chain, because the pass begins on the
    // framebuffers the chain hands out.
    const orix_renderpass_color_attachment_description color{
        ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM_SRGB, 1, 0, 1, 0, {0, 0, 1, 1}};
    const orix_renderpass_depth_stencil_description depth{
        ORIX_TEXTURE_FORMAT_D24_UNORM_S8_UINT, 1, 0, 1, 0, 1, 0, 1.0f, 0};
    const orix_renderpass_description description{1, 0, &color, &depth};
    orix_renderpass pass = orixCreateRenderPass(device, &description);
    // Four rounds over three buffers: the index counts 0, 1, 2 and must then wrap to 0.
    for (uint32_t expected : {0u, 1u, 2u, 0u}) {
        EXPECT_EQ(orixGetCurrentBackBufferIndex(chain), expected);
        orix_framebuffer backBuffer = orixGetCurrentBackBuffer(chain);
        ASSERT_NE(backBuffer, nullptr);
        EXPECT_EQ(orixBeginRenderPass(list, pass, backBuffer, 0), ORIX_OK);
        EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
        execute();
        // Each back buffer obtained is a reference to give back. Releasing it must not take the
        // buffer from the chain, which hands out buffer 0 again in the fourth round.
        EXPECT_EQ(orixReleaseFramebuffer(backBuffer), ORIX_OK);
        EXPECT_EQ(orixSwapBuffers(chain), ORIX_OK);
    }
    // Accepted even though there is no window to place an overlay in.
    EXPECT_EQ(orixSetSwapChainOverlayPosition(chain, 10, 20), ORIX_OK);
    EXPECT_EQ(orixReleaseRenderPass(pass), ORIX_OK);
    EXPECT_EQ(orixReleaseSwapChain(chain), ORIX_OK);
}

} // namespace

namespace {

const char* const colourVertexShader = R"(#version 450
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 0) out vec4 shade;
void main() { shade = colour; gl_Position = vec4(position, 0.0, 1.0); }
)";

const char* const shadeShader = R"(#version 450
layout(location = 0) in vec4 shade;
layout(location = 0) out vec4 color;
void main() { color = shade; }
)";

const char* const redShader = R"(#version 450
layout(location = 0) out vec4 color;
void main() { color = vec4(1.0, 0.0, 0.0, 1.0); }
)";

const char* const greenHlsl = "float4 main() : SV_Target { return float4(0, 1, 0, 1); }";
// Longer than the green one, so that its object code does not fit where the green one's was.
const char* const redHlsl = R"(float4 main(float4 position : SV_Position) : SV_Target
{
    float red = 0;
    for (int i = 0; i < 4; ++i)
        red += position.x * 0 + 0.25;
    return float4(red, 0, 0, 1);
}
)";

const uint32_t green = packed(0, 255, 0, 255);
const uint32_t red = packed(255, 0, 0, 255);
const uint32_t magenta = packed(255, 0, 255, 255);

// Pipelines drawing one magenta triangle over a 16 x 16 target, position and colour given per
// vertex, each a builder of its own over a shader signature without banks.
class PipelineInputs : public Rendering {
protected:
    // A vertex is 8 bytes of position followed by 16 bytes of colour, which is why the colour
    // attribute starts at offset 8. Its location 1 matches the vertex shader's input.
    static constexpr uint32_t stride = 24;
    static constexpr orix_vertex_attrib_description position{0, 0, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 0, 0};
    static constexpr orix_vertex_attrib_description colour{0, 1, ORIX_TEXTURE_FORMAT_R32G32B32A32_FLOAT, 8, 0};

    void SetUp() override
    {
        Rendering::SetUp();
        if (HasFatalFailure())
            return;
        signatureBuilder = orixCreateShaderSignatureBuilder(device);
        signature = orixBuildShaderSignature(signatureBuilder);
        ASSERT_NE(signature, nullptr);
        vertexShader = spirvShader(ORIX_SHADER_TYPE_VERTEX, colourVertexShader);
        // The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that reaches past the target
        // on two sides and so covers all of it. After each position comes the same colour, 1, 0,
        // 1, 1, so interpolation gives magenta everywhere.
        const float vertices[] = {-1, -1, 1, 0, 1, 1, 3, -1, 1, 0, 1, 1, -1, 3, 1, 0, 1, 1};
        vertexBuffer =
            createBuffer(sizeof vertices, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0, vertices);
        ASSERT_NE(vertexBuffer, nullptr);
        // Made last, so that a pass in drawnInto tells TearDown() that the objects before it exist
        // as well.
        drawnInto = colourTarget();
    }

    void TearDown() override
    {
        // The builders go before the layouts and shaders they were given. After a failed SetUp()
        // these vectors are empty and the loops do nothing.
        for (orix_pipeline_builder builder : builders)
            EXPECT_EQ(orixReleasePipelineBuilder(builder), ORIX_OK);
        for (orix_vertex_layout layout : layouts)
            EXPECT_EQ(orixReleaseVertexLayout(layout), ORIX_OK);
        for (orix_shader shader : shaders)
            EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
        if (drawnInto.pass != nullptr) {
            release(drawnInto);
            EXPECT_EQ(orixReleaseBuffer(vertexBuffer), ORIX_OK);
            EXPECT_EQ(orixReleaseShader(vertexShader), ORIX_OK);
            EXPECT_EQ(orixReleaseShaderSignature(signature), ORIX_OK);
            EXPECT_EQ(orixReleaseShaderSignatureBuilder(signatureBuilder), ORIX_OK);
        }
        // Runs last because the base class releases the list and the device that the objects above
        // were made from.
        Rendering::TearDown();
    }

    orix_vertex_layout layoutOf(std::vector<orix_vertex_attrib_description> attributes)
    {
        // The vector owns the layout and releases it in TearDown(); the caller gets a copy of the
        // handle, which stays good when the vector grows. The stride is 24 even for a layout of
        // position alone, so any layout made here can read the fixture's vertex buffer.
        orix_vertex_layout layout = layouts.emplace_back(orixCreateVertexLayout(device));
        EXPECT_EQ(orixAddVertexAttributeBindings(
                      layout, 1, &stride, static_cast<uint32_t>(attributes.size()), attributes.data()),
            ORIX_OK);
        return layout;
    }

    // Registers a shader for release in TearDown() and returns the same handle. A handle must be
    // registered once only, or it would be released twice.
    orix_shader keep(orix_shader shader) { return shaders.emplace_back(shader); }

    // The result is already registered through keep(), so the caller neither keeps nor releases
    // it.
    orix_shader hlslShader(const char* source)
    {
        orix_shader shader = keep(orixCreateShader(device, ORIX_SHADER_TYPE_FRAGMENT));
        EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_HLSL, source, -1), ORIX_OK);
        EXPECT_EQ(orixCompileShader(shader, nullptr), ORIX_OK);
        return shader;
    }

    orix_pipeline_builder builderFor(orix_shader fragment, orix_vertex_layout layout)
    {
        // The vertex shader is always the fixture's, so a fragment shader used here can take at
        // most the colour it passes on at location 0.
        return builders.emplace_back(triangleBuilder(signature, vertexShader, fragment, layout));
    }

    // The colour the builder's pipeline draws in the middle of the target.
    uint32_t drawnColour(orix_pipeline_builder builder, orix_vertex_layout layout)
    {
        // Builds a new pipeline on each call, so changes made to the layout or shader since the
        // previous call must show in the colour returned. The tests call it before and after such
        // a change.
        orix_pipeline_state pipeline = orixBuildPipelineState(builder);
        EXPECT_NE(pipeline, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // above and the function leaves here. The 0 matches none of the expected colours, which
        // all have an alpha of 255.
        if (pipeline == nullptr)
            return 0;
        orix_vertex_binding binding = orixCreateVertexBinding(device, layout);
        EXPECT_EQ(orixBindVertexBuffers(binding, 1, &vertexBuffer), ORIX_OK);
        beginDraw(drawnInto, signature, pipeline, binding);
        EXPECT_EQ(orixDrawArrays(list, 3, 1, 0, 0), ORIX_OK);
        EXPECT_EQ(orixEndRenderPass(list), ORIX_OK);
        execute();
        EXPECT_EQ(orixReleaseVertexBinding(binding), ORIX_OK);
        EXPECT_EQ(orixReleasePipelineState(pipeline), ORIX_OK);
        // Row 8, column 8. The pass clears the target to black before each draw, so a colour left
        // by an earlier call cannot be mistaken for this one.
        return texels(drawnInto.texture)[8 * 16 + 8];
    }

    orix_shader_signature_builder signatureBuilder = nullptr;
    orix_shader_signature signature = nullptr;
    orix_shader vertexShader = nullptr;
    orix_buffer vertexBuffer = nullptr;
    ColourTarget drawnInto;
    std::vector<orix_pipeline_builder> builders;
    std::vector<orix_vertex_layout> layouts;
    std::vector<orix_shader> shaders;
};

TEST_F(PipelineInputs, ALayoutGivenMoreAttributesAfterItWasSetIsBuiltWhole)
{
    // The builder receives the layout while it has only a position; the colour that the fragment
    // shader shows is added afterwards. Magenta therefore appears only if the build reads the
    // layout as it is by then.
    orix_vertex_layout layout = layoutOf({position});
    orix_pipeline_builder builder = builderFor(keep(spirvShader(ORIX_SHADER_TYPE_FRAGMENT, shadeShader)), layout);
    // Moves the layout's elements to larger storage.
    EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, &stride, 1, &colour), ORIX_OK);
    EXPECT_EQ(drawnColour(builder, layout), magenta);
}

TEST_F(PipelineInputs, AShaderGivenNewSourceAfterItWasAttachedIsBuiltWithIt)
{
    orix_vertex_layout layout = layoutOf({position, colour});
    orix_shader hlsl = hlslShader(greenHlsl);
    orix_pipeline_builder hlslBuilder = builderFor(hlsl, layout);
    // Drawing green first matters: the builder has then already built once with the old code, so
    // the second draw shows whether it picks up the new code.
    EXPECT_EQ(drawnColour(hlslBuilder, layout), green);
    // New HLSL has to be compiled again before it can be built. The red source adds 0.25 four
    // times, which gives 1.0 and so a full red of 255.
    EXPECT_EQ(orixSetShaderSource(hlsl, ORIX_SHADER_LANGUAGE_HLSL, redHlsl, -1), ORIX_OK);
    EXPECT_EQ(orixCompileShader(hlsl, nullptr), ORIX_OK);
    EXPECT_EQ(drawnColour(hlslBuilder, layout), red);

    // SPIR-V is translated for the builder's signature when attached; the new words replace
    // that translation, here and in builders to come.
    orix_shader spirv = keep(spirvShader(ORIX_SHADER_TYPE_FRAGMENT, greenShader));
    orix_pipeline_builder spirvBuilder = builderFor(spirv, layout);
    EXPECT_EQ(drawnColour(spirvBuilder, layout), green);
    // The string serves as a byte container. SPIR-V words contain zero bytes, so the length is
    // passed explicitly below instead of being found from a terminator.
    const std::string words = spirvWords(ORIX_SHADER_TYPE_FRAGMENT, redShader);
    EXPECT_EQ(orixSetShaderSource(spirv, ORIX_SHADER_LANGUAGE_SPIRV, words.data(), static_cast<int32_t>(words.size())),
        ORIX_OK);
    // The builder that already drew green must now draw red without the shader being attached
    // again; the line after checks a builder made after the change.
    EXPECT_EQ(drawnColour(spirvBuilder, layout), red);
    EXPECT_EQ(drawnColour(builderFor(spirv, layout), layout), red);
}

} // namespace
