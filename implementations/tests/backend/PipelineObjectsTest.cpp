// The objects pipelines are made of, and their codes: vertex layouts and bindings, shaders,
// shader signature builders, pipeline builders, samplers, framebuffers and command-list state.
#include "OrixDeviceTest.hpp"

#include <string>

namespace {

using VertexInput = OrixDeviceTest;

TEST_F(VertexInput, BindingsTakeOneBufferPerSlotOfTheirLayout)
{
    orix_vertex_layout layout = orixCreateVertexLayout(device);
    ASSERT_NE(layout, nullptr);
    // One vertex is three floats (12 bytes) and two floats (8 bytes), which makes a stride of 20
    // with the second attribute at offset 12.
    const uint32_t strides[] = {20};
    const orix_vertex_attrib_description attributes[] = {
        {0, 0, ORIX_TEXTURE_FORMAT_R32G32B32_FLOAT, 0, 0}, {0, 1, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 12, 0}};
    // A missing stride array and a missing attribute array are each refused, and the layout still
    // accepts the complete call that follows.
    EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, nullptr, 2, attributes), ORIX_NULL_POINTER);
    EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, strides, 2, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixAddVertexAttributeBindings(layout, 1, strides, 2, attributes), ORIX_OK);
    EXPECT_EQ(orixCreateVertexBinding(device, nullptr), nullptr);
    orix_vertex_binding binding = orixCreateVertexBinding(device, layout);
    ASSERT_NE(binding, nullptr);

    orix_buffer buffer = createBuffer(200, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0);
    ASSERT_NE(buffer, nullptr);
    orix_buffer two[] = {buffer, buffer};
    EXPECT_EQ(orixBindVertexBuffers(binding, 2, two), ORIX_ERROR) << "a one-buffer layout";
    // The array is there but its entry is null, which is reported apart from a wrong number of
    // buffers.
    orix_buffer none[] = {nullptr};
    EXPECT_EQ(orixBindVertexBuffers(binding, 1, none), ORIX_NULL_POINTER);
    // With a count of 1 only the first entry is used, so the two-entry array fits the one-buffer
    // layout.
    EXPECT_EQ(orixBindVertexBuffers(binding, 1, two), ORIX_OK);
    // The buffer has 200 bytes. An offset equal to the size is still allowed, and the first one
    // refused is 201.
    const uint32_t atTheEnd[] = {200}, pastTheEnd[] = {201};
    EXPECT_EQ(orixBindVertexBuffersWithOffsets(binding, 1, two, atTheEnd), ORIX_OK);
    EXPECT_EQ(orixBindVertexBuffersWithOffsets(binding, 1, two, pastTheEnd), ORIX_OUT_OF_BOUNDS);
    // The binding keeps its buffer.
    EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
    EXPECT_EQ(orixReleaseVertexBinding(binding), ORIX_OK);
    EXPECT_EQ(orixReleaseVertexLayout(layout), ORIX_OK);
}

using Shaders = OrixDeviceTest;

// One shader object is given source after source, and a refused one does not stop the next from
// being accepted.
TEST_F(Shaders, SourcesByLanguage)
{
    orix_shader shader = orixCreateShader(device, ORIX_SHADER_TYPE_VERTEX);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(orixGetShaderCompilationLogLength(shader), 0u);
    EXPECT_EQ(orixCompileShader(shader, nullptr), ORIX_OK) << "nothing to compile yet";
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV, nullptr, 4), ORIX_NULL_POINTER);
    // GLSL is not taken by the device. Tests that start from it go through the offline compiler
    // first, as spirvShader does.
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_GLSL, "void main() {}", -1), ORIX_UNSUPPORTED);
    // A device binary needs its real length. The -1 that stands for a zero-terminated string is an
    // error here, and the same bytes with length 4 are accepted.
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_DEVICE_BINARY, "code", -1), ORIX_ERROR);
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_DEVICE_BINARY, "code", 4), ORIX_OK);
    // A single word is enough to be accepted, since setting the source does not translate it.
    EXPECT_EQ(orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV, "\x03\x02\x23\x07", 4), ORIX_OK);
    EXPECT_EQ(orixCompileShader(shader, nullptr), ORIX_OK) << "SPIR-V is translated when a pipeline needs it";
    char log[4];
    // The null buffer is refused even though there is a length of 4 and no log to copy.
    EXPECT_EQ(orixGetShaderCompilationLog(shader, 4, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixGetShaderCompilationLog(shader, 4, log), ORIX_OK);
    EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
}

using SignatureBuilders = OrixDeviceTest;

TEST_F(SignatureBuilders, ElementsNeedAnOpenBankOfTheirKind)
{
    orix_shader_signature_builder builder = orixCreateShaderSignatureBuilder(device);
    ASSERT_NE(builder, nullptr);
    // No bank has been begun yet, so the element has nowhere to go. The same function succeeds
    // once a bank is open.
    EXPECT_EQ(orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1),
        ORIX_INVALID_OPERATION);
    // Elements outside a bank are not offered at all, hence a different code from the one for a
    // missing bank.
    EXPECT_EQ(
        orixAddShaderSignatureBindingElement(builder, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(orixBeginShaderSignatureBindingBank(builder, 4), ORIX_OK);
    // The first element settles the kind of the bank, so the sampler that follows is refused.
    // Samplers need a bank of their own.
    EXPECT_EQ(orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE, 2), ORIX_OK);
    EXPECT_EQ(
        orixAddShaderSignatureBindingBankElement(builder, ORIX_SHADER_BINDING_TYPE_SAMPLER, 1), ORIX_INVALID_PARAMETER);
    // Two refusals to keep apart: type 2 is reported as unsupported, type 7 as an invalid
    // parameter.
    EXPECT_EQ(orixAddShaderSignatureBindingBankElement(builder, 2, 1), ORIX_UNSUPPORTED);
    EXPECT_EQ(orixAddShaderSignatureBindingBankElement(builder, 7, 1), ORIX_INVALID_PARAMETER);
    // A constant does not belong to a bank and can be added while one is open.
    EXPECT_EQ(orixAddShaderSignatureBindingConstant(builder), ORIX_OK);
    EXPECT_EQ(orixReleaseShaderSignatureBuilder(builder), ORIX_OK);
}

using PipelineBuilders = OrixDeviceTest;

TEST_F(PipelineBuilders, RefuseWhatTheyCannotBuild)
{
    orix_pipeline_builder builder = orixCreatePipelineBuilder(device);
    ASSERT_NE(builder, nullptr);
    orix_shader multiStage = orixCreateShader(device, ORIX_SHADER_TYPE_MULTI_STAGE);
    orix_shader compute = orixCreateShader(device, ORIX_SHADER_TYPE_COMPUTE);
    orix_shader vertex = orixCreateShader(device, ORIX_SHADER_TYPE_VERTEX);
    // The vertex shader gets a source so that the last attach below is refused for the missing
    // signature and not for an empty shader.
    EXPECT_EQ(orixSetShaderSource(vertex, ORIX_SHADER_LANGUAGE_SPIRV, "\x03\x02\x23\x07", 4), ORIX_OK);
    EXPECT_EQ(orixAttachShader(builder, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixAttachShader(builder, multiStage), ORIX_INVALID_PARAMETER);
    // A compute shader is a valid object of the wrong kind for this builder and is reported as
    // unsupported, unlike the multi-stage shader above, which is an invalid parameter.
    EXPECT_EQ(orixAttachShader(builder, compute), ORIX_UNSUPPORTED);
    EXPECT_EQ(orixAttachShaderWithEntryPoint(builder, vertex, ORIX_SHADER_TYPE_VERTEX, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixAttachShaderWithEntryPoint(builder, vertex, 9, "main"), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixAttachShader(builder, vertex), ORIX_INVALID_OPERATION) << "SPIR-V before a shader signature";

    // Eight targets are the most a pipeline takes, so the count may be 8 while the highest index
    // is 7. Both limits are tried on each side: 8 and 9 for the count, 7 and 8 for the index.
    EXPECT_EQ(orixSetRenderTargetCount(builder, 8), ORIX_OK);
    EXPECT_EQ(orixSetRenderTargetCount(builder, 9), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixSetRenderTargetFormat(builder, 7, 28), ORIX_OK);
    EXPECT_EQ(orixSetRenderTargetFormat(builder, 8, 28), ORIX_INVALID_PARAMETER);
    // These setters check their values at once, so a bad one is reported by the call that passed
    // it and not later by the build.
    EXPECT_EQ(orixSetCullMode(builder, 4), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixSetDepthState(builder, 1, 1, 8), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixSetBlendFunction(builder, 1, 12, 1, 1, 1, 1, 1), ORIX_INVALID_PARAMETER);
    // Patches are a known topology that the backend does not build, so they get ORIX_UNSUPPORTED,
    // while the value 10 is an invalid parameter.
    EXPECT_EQ(orixSetPrimitiveType(builder, ORIX_PRIMITIVE_TOPOLOGY_PATCHES), ORIX_UNSUPPORTED);
    EXPECT_EQ(orixSetPrimitiveType(builder, 10), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixSetVertexLayout(builder, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixSetPipelineShaderSignature(builder, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixGetPipelineBuildingLog(builder, 4, nullptr), ORIX_NULL_POINTER);

    orix_compute_pipeline_builder computeBuilder = orixCreateComputePipelineBuilder(device);
    ASSERT_NE(computeBuilder, nullptr);
    // The compute builder takes no other stage, and it answers with a different code than the
    // graphics builder does for a compute shader.
    EXPECT_EQ(orixAttachComputeShader(computeBuilder, vertex), ORIX_INVALID_PARAMETER);
    EXPECT_EQ(orixAttachComputeShaderWithEntryPoint(computeBuilder, compute, ORIX_SHADER_TYPE_COMPUTE, nullptr),
        ORIX_NULL_POINTER);
    // Both attaches were refused and no signature was set, so the build returns null. The log
    // names the signature, not the missing shader.
    EXPECT_EQ(orixBuildComputePipelineState(computeBuilder), nullptr);
    // The message has 31 characters and fits into the 64 bytes. Comparing through c_str stops at
    // the first zero, so the unused rest of the string does not matter.
    std::string log(64, '\0');
    EXPECT_EQ(orixGetComputePipelineBuildingLog(computeBuilder, 64, log.data()), ORIX_OK);
    EXPECT_STREQ(log.c_str(), "A shader signature is required.");

    for (orix_shader shader : {multiStage, compute, vertex})
        EXPECT_EQ(orixReleaseShader(shader), ORIX_OK);
    EXPECT_EQ(orixReleaseComputePipelineBuilder(computeBuilder), ORIX_OK);
    EXPECT_EQ(orixReleasePipelineBuilder(builder), ORIX_OK);
}

using Framebuffers = OrixDeviceTest;

TEST_F(Framebuffers, ColourDepthAndDepthOnly)
{
    orix_texture_description colorDescription = textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 64, 64);
    // The attachment bit is added to the usages the helper set, whereas the depth texture below
    // replaces them and so gives up its copy usages.
    colorDescription.usage |= ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT;
    orix_texture color = createTexture(colorDescription);
    orix_texture_description depthDescription = textureDescription(ORIX_TEXTURE_TYPE_2D, 40, 64, 64, 8);
    depthDescription.usage = ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | ORIX_TEXTURE_USAGE_SAMPLED;
    depthDescription.main_usage = ORIX_TEXTURE_USAGE_SAMPLED;
    orix_texture depth = createTexture(depthDescription);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(depth, nullptr);
    orix_texture_view colorView = orixGetOrCreateFullTextureView(color);
    // One layer of the eight as a shadow pass's target.
    orix_texture_view_description layer{};
    // The description is first filled for the whole texture and then narrowed, so format and mip
    // range stay valid and only the layers change. The view covers layer 5 of 0 to 7.
    EXPECT_EQ(orixGetTextureFullViewDescription(depth, &layer), ORIX_OK);
    layer.first_layer = 5;
    layer.layer_count = 1;
    orix_texture_view depthLayer = orixCreateTextureView(depth, &layer);

    orix_framebuffer both = orixCreateFrameBuffer(device, 64, 64, 1, &colorView, depthLayer);
    EXPECT_NE(both, nullptr);
    // With a count of 0 the view array may be null, which is how a depth-only target is made.
    orix_framebuffer depthOnly = orixCreateFrameBuffer(device, 64, 64, 0, nullptr, depthLayer);
    EXPECT_NE(depthOnly, nullptr);
    EXPECT_EQ(orixCreateFrameBuffer(device, 64, 64, 2, nullptr, nullptr), nullptr) << "two views promised, none given";
    // Released from the outside in: framebuffers, then the views they were made from, then the
    // textures under the views.
    for (orix_framebuffer framebuffer : {both, depthOnly})
        EXPECT_EQ(orixReleaseFramebuffer(framebuffer), ORIX_OK);
    for (orix_texture_view view : {colorView, depthLayer})
        EXPECT_EQ(orixReleaseTextureView(view), ORIX_OK);
    for (orix_texture texture : {color, depth})
        EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);

    orix_sampler_description samplerDescription{};
    samplerDescription.comparison_enabled = 1;
    samplerDescription.comparison_function = ORIX_COMPARE_FUNCTION_GREATER;
    orix_sampler sampler = orixCreateSampler(device, &samplerDescription);
    EXPECT_NE(sampler, nullptr);
    EXPECT_EQ(orixReleaseSampler(sampler), ORIX_OK);
    // A missing description gives a null sampler and not one with default settings.
    EXPECT_EQ(orixCreateSampler(device, nullptr), nullptr);
}

using CommandListCodes = OrixDeviceTest;

// Each refusal must leave the list usable. The same open list takes all of these calls and still
// has to close with ORIX_OK at the end.
TEST_F(CommandListCodes, RefusalsOfTheListOperations)
{
    orix_command_allocator allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
    orix_command_list list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
    orix_command_list other = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
    ASSERT_NE(list, nullptr);
    const uint32_t constants[4] = {};
    // The null data is reported although the list has no signature either, so the pointer is
    // checked first. With real data, four words or 16 bytes, the missing signature shows.
    EXPECT_EQ(orixPushConstants(list, 0, 16, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixPushConstants(list, 0, 16, constants), ORIX_INVALID_OPERATION) << "no signature yet";
    EXPECT_EQ(orixEndRenderPass(list), ORIX_OK) << "no pass begun";
    EXPECT_EQ(orixExecuteBundle(list, other), ORIX_INVALID_PARAMETER) << "a direct list is no bundle";
    EXPECT_EQ(orixDrawArraysIndirect(list, 0, 1), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(orixDrawElementsIndirect(list, 0, 1), ORIX_UNIMPLEMENTED);
    // Nothing was pushed, so there is no barrier to pop, and that is reported as out of bounds.
    EXPECT_EQ(orixPopBufferTransitionBarrier(list), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(orixBeginRenderPass(list, nullptr, nullptr, 0), ORIX_NULL_POINTER);
    EXPECT_EQ(orixUseIndexBuffer(list, nullptr), ORIX_NULL_POINTER);
    orix_buffer vertices = createBuffer(64, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0);
    // The buffer was created for vertices only. The offset and the last argument are the kind a
    // proper index buffer would take, so the usage alone decides.
    EXPECT_EQ(orixUseIndexBufferAt(list, vertices, 0, 2), ORIX_INVALID_PARAMETER) << "no index usage";
    orix_buffer indices = createBuffer(64, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_INDEX_BUFFER, 0);
    // The offset 65 lies one byte past the 64-byte buffer.
    EXPECT_EQ(orixUseIndexBufferAt(list, indices, 65, 2), ORIX_OUT_OF_BOUNDS);
    EXPECT_EQ(orixCloseCommandList(list), ORIX_OK);
    EXPECT_EQ(orixCloseCommandList(other), ORIX_OK);
    for (orix_buffer buffer : {vertices, indices})
        EXPECT_EQ(orixReleaseBuffer(buffer), ORIX_OK);
    // The lists go before the allocator they were created from.
    for (orix_command_list each : {list, other})
        EXPECT_EQ(orixReleaseCommandList(each), ORIX_OK);
    EXPECT_EQ(orixReleaseCommandAllocator(allocator), ORIX_OK);
}

} // namespace
