// Fake objects of every Orix interface, for tests that drive the entries and the object
// model without a backend. Every operation counts its call and answers 0 or null; a test
// derives from a fake and overrides what it needs.
#pragma once

#include "CInterface/Ref.hpp"

#include <cstdint>

namespace OrixTest {

// clang-format off

struct FakePlatform : orix::platform
{
    int calls = 0;
    orix_device openDevice(const orix_device_open_info*) override { ++calls; return {}; }
    const char* getName() override { ++calls; return {}; }
    uint32_t getGpuCount() override { ++calls; return {}; }
    const char* getGpuName(uint32_t) override { ++calls; return {}; }
    int32_t getVersion() override { ++calls; return {}; }
    int32_t getImplementationVersion() override { ++calls; return {}; }
    orix_bool hasRealMultithreading() override { ++calls; return {}; }
    orix_bool isNative() override { ++calls; return {}; }
    orix_bool isCrossPlatform() override { ++calls; return {}; }
    orix_offline_shader_compiler createOfflineShaderCompiler() override { ++calls; return {}; }
};

struct FakeDevice : orix::device
{
    int calls = 0;
    orix_command_queue getDefaultCommandQueue() override { ++calls; return {}; }
    orix_swap_chain createSwapChain(const orix::ref<orix::command_queue>&, const orix_swap_chain_create_info*) override { ++calls; return {}; }
    orix_buffer createBuffer(const orix_buffer_description*, const void*) override { ++calls; return {}; }
    orix_vertex_layout createVertexLayout() override { ++calls; return {}; }
    orix_vertex_binding createVertexBinding(const orix::ref<orix::vertex_layout>&) override { ++calls; return {}; }
    orix_shader createShader(orix_shader_type) override { ++calls; return {}; }
    orix_shader_signature_builder createShaderSignatureBuilder() override { ++calls; return {}; }
    orix_pipeline_builder createPipelineBuilder() override { ++calls; return {}; }
    orix_compute_pipeline_builder createComputePipelineBuilder() override { ++calls; return {}; }
    orix_command_allocator createCommandAllocator(orix_command_list_type, const orix::ref<orix::command_queue>&) override { ++calls; return {}; }
    orix_command_list createCommandList(orix_command_list_type, const orix::ref<orix::command_allocator>&, const orix::ref<orix::pipeline_state>&) override { ++calls; return {}; }
    orix_shader_language getPreferredShaderLanguage() override { ++calls; return {}; }
    orix_shader_language getPreferredIntermediateShaderLanguage() override { ++calls; return {}; }
    orix_shader_language getPreferredHighLevelShaderLanguage() override { ++calls; return {}; }
    orix_framebuffer createFrameBuffer(uint32_t, uint32_t, uint32_t, const orix_texture_view*, const orix::ref<orix::texture_view>&) override { ++calls; return {}; }
    orix_renderpass createRenderPass(const orix_renderpass_description*) override { ++calls; return {}; }
    orix_texture createTexture(const orix_texture_description*) override { ++calls; return {}; }
    orix_sampler createSampler(const orix_sampler_description*) override { ++calls; return {}; }
    orix_fence createFence() override { ++calls; return {}; }
    uint32_t getMultiSampleQualityLevels(orix_texture_format, uint32_t) override { ++calls; return {}; }
    orix_bool hasTopLeftNdcOrigin() override { ++calls; return {}; }
    orix_bool hasBottomLeftTextureCoordinates() override { ++calls; return {}; }
    orix_bool isFeatureSupported(orix_feature) override { ++calls; return {}; }
    uint32_t getLimitValue(orix_limit) override { ++calls; return {}; }
    orix_vr_system getVRSystem() override { ++calls; return {}; }
    orix_offline_shader_compiler createOfflineShaderCompiler() override { ++calls; return {}; }
    orix_state_tracker_cache createStateTrackerCache(const orix::ref<orix::command_queue>&) override { ++calls; return {}; }
    orix_error finishExecution() override { ++calls; return {}; }
};

struct FakeVrSystem : orix::vr_system
{
    int calls = 0;
    const char* getName() override { ++calls; return {}; }
    void* getNativeHandle() override { ++calls; return {}; }
    orix_error getRecommendedRenderTargetSize(orix_vr_size*) override { ++calls; return {}; }
    orix_error getEyeToHeadTransformInto(uint32_t, orix_vr_transform*) override { ++calls; return {}; }
    orix_error getProjectionMatrix(uint32_t, float, float, orix_vr_matrix*) override { ++calls; return {}; }
    orix_error getProjectionFrustumTangents(uint32_t, orix_vr_frustum_tangents*) override { ++calls; return {}; }
    orix_error submitEyeRenderTargets(const orix::ref<orix::texture>&, const orix::ref<orix::texture>&) override { ++calls; return {}; }
    orix_error waitAndFetchPoses() override { ++calls; return {}; }
    uint32_t getMaxTrackedDevicePoseCount() override { ++calls; return {}; }
    uint32_t getCurrentTrackedDevicePoseCount() override { ++calls; return {}; }
    orix_error getCurrentTrackedDevicePoseInto(uint32_t, orix_vr_tracked_device_pose*) override { ++calls; return {}; }
    uint32_t getMaxRenderTrackedDevicePoseCount() override { ++calls; return {}; }
    uint32_t getCurrentRenderTrackedDevicePoseCount() override { ++calls; return {}; }
    orix_error getCurrentRenderTrackedDevicePoseInto(uint32_t, orix_vr_tracked_device_pose*) override { ++calls; return {}; }
    orix_bool pollEvent(orix_vr_event*) override { ++calls; return {}; }
};

struct FakeSwapChain : orix::swap_chain
{
    int calls = 0;
    orix_error swapBuffers() override { ++calls; return {}; }
    orix_framebuffer getCurrentBackBuffer() override { ++calls; return {}; }
    uint32_t getCurrentBackBufferIndex() override { ++calls; return {}; }
    uint32_t getFramebufferCount() override { ++calls; return {}; }
    orix_error setOverlayPosition(int32_t, int32_t) override { ++calls; return {}; }
};

struct FakeComputePipelineBuilder : orix::compute_pipeline_builder
{
    int calls = 0;
    orix_pipeline_state build() override { ++calls; return {}; }
    orix_error attachShader(const orix::ref<orix::shader>&) override { ++calls; return {}; }
    orix_error attachShaderWithEntryPoint(const orix::ref<orix::shader>&, orix_shader_type, const char*) override { ++calls; return {}; }
    uint32_t getBuildingLogLength() override { ++calls; return {}; }
    orix_error getBuildingLog(uint32_t, char*) override { ++calls; return {}; }
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>&) override { ++calls; return {}; }
};

struct FakePipelineBuilder : orix::pipeline_builder
{
    int calls = 0;
    orix_pipeline_state build() override { ++calls; return {}; }
    orix_error attachShader(const orix::ref<orix::shader>&) override { ++calls; return {}; }
    orix_error attachShaderWithEntryPoint(const orix::ref<orix::shader>&, orix_shader_type, const char*) override { ++calls; return {}; }
    uint32_t getBuildingLogLength() override { ++calls; return {}; }
    orix_error getBuildingLog(uint32_t, char*) override { ++calls; return {}; }
    orix_error setBlendState(int32_t, orix_bool) override { ++calls; return {}; }
    orix_error setBlendFunction(int32_t, orix_blend_factor, orix_blend_factor, orix_blend_operation, orix_blend_factor, orix_blend_factor, orix_blend_operation) override { ++calls; return {}; }
    orix_error setColorMask(int32_t, orix_bool, orix_bool, orix_bool, orix_bool) override { ++calls; return {}; }
    orix_error setFrontFace(orix_face_winding) override { ++calls; return {}; }
    orix_error setCullMode(orix_cull_mode) override { ++calls; return {}; }
    orix_error setDepthBias(float, float, float) override { ++calls; return {}; }
    orix_error setDepthState(orix_bool, orix_bool, orix_compare_function) override { ++calls; return {}; }
    orix_error setPolygonMode(orix_polygon_mode) override { ++calls; return {}; }
    orix_error setStencilState(orix_bool, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error setStencilFrontFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setStencilBackFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setRenderTargetCount(uint32_t) override { ++calls; return {}; }
    orix_error setRenderTargetFormat(uint32_t, orix_texture_format) override { ++calls; return {}; }
    orix_error setDepthStencilFormat(orix_texture_format) override { ++calls; return {}; }
    orix_error setPrimitiveType(orix_primitive_topology) override { ++calls; return {}; }
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>&) override { ++calls; return {}; }
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>&) override { ++calls; return {}; }
    orix_error setSampleDescription(uint32_t, uint32_t) override { ++calls; return {}; }
};

struct FakePipelineState : orix::pipeline_state
{
    int calls = 0;
};

struct FakeCommandQueue : orix::command_queue
{
    int calls = 0;
    orix_error addCommandList(const orix::ref<orix::command_list>&) override { ++calls; return {}; }
    orix_error finishExecution() override { ++calls; return {}; }
    orix_error signalFence(const orix::ref<orix::fence>&) override { ++calls; return {}; }
    orix_error waitFence(const orix::ref<orix::fence>&) override { ++calls; return {}; }
};

struct FakeCommandAllocator : orix::command_allocator
{
    int calls = 0;
    orix_error reset() override { ++calls; return {}; }
};

struct FakeCommandList : orix::command_list
{
    int calls = 0;
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>&) override { ++calls; return {}; }
    orix_error setViewport(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error setScissor(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error usePipelineState(const orix::ref<orix::pipeline_state>&) override { ++calls; return {}; }
    orix_error useVertexBinding(const orix::ref<orix::vertex_binding>&) override { ++calls; return {}; }
    orix_error useIndexBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useIndexBufferAt(const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error useDrawIndirectBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useShaderResources(const orix::ref<orix::shader_resource_binding>&) override { ++calls; return {}; }
    orix_error useComputeShaderResources(const orix::ref<orix::shader_resource_binding>&) override { ++calls; return {}; }
    orix_error drawArrays(uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawArraysIndirect(uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElements(uint32_t, uint32_t, uint32_t, int32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElementsIndirect(uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error dispatchCompute(uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error dispatchComputeIndirect(uint32_t) override { ++calls; return {}; }
    orix_error setStencilReference(uint32_t) override { ++calls; return {}; }
    orix_error executeBundle(const orix::ref<orix::command_list>&) override { ++calls; return {}; }
    orix_error close() override { ++calls; return {}; }
    orix_error reset(const orix::ref<orix::command_allocator>&, const orix::ref<orix::pipeline_state>&) override { ++calls; return {}; }
    orix_error resetBundle(const orix::ref<orix::command_allocator>&, const orix::ref<orix::pipeline_state>&, const orix_inheritance_info*) override { ++calls; return {}; }
    orix_error beginRenderPass(const orix::ref<orix::renderpass>&, const orix::ref<orix::framebuffer>&, orix_bool) override { ++calls; return {}; }
    orix_error endRenderPass() override { ++calls; return {}; }
    orix_error resolveFramebuffer(const orix::ref<orix::framebuffer>&, const orix::ref<orix::framebuffer>&) override { ++calls; return {}; }
    orix_error resolveTexture(const orix::ref<orix::texture>&, uint32_t, uint32_t, const orix::ref<orix::texture>&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error pushConstants(uint32_t, uint32_t, const void*) override { ++calls; return {}; }
    orix_error memoryBarrier(uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error bufferMemoryBarrier(const orix::ref<orix::buffer>&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error textureMemoryBarrier(const orix::ref<orix::texture>&, uint32_t, uint32_t, uint32_t, uint32_t, const orix_subresource_range*) override { ++calls; return {}; }
    orix_error pushBufferTransitionBarrier(const orix::ref<orix::buffer>&, orix_buffer_usage_mask) override { ++calls; return {}; }
    orix_error pushTextureTransitionBarrier(const orix::ref<orix::texture>&, orix_texture_usage_mask, const orix_subresource_range*) override { ++calls; return {}; }
    orix_error popBufferTransitionBarrier() override { ++calls; return {}; }
    orix_error popTextureTransitionBarrier() override { ++calls; return {}; }
    orix_error copyBuffer(const orix::ref<orix::buffer>&, uint32_t, const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error copyBufferToTexture(const orix::ref<orix::buffer>&, const orix::ref<orix::texture>&, const orix_buffer_texture_copy_region*) override { ++calls; return {}; }
    orix_error copyTextureToBuffer(const orix::ref<orix::texture>&, const orix::ref<orix::buffer>&, const orix_buffer_texture_copy_region*) override { ++calls; return {}; }
};

struct FakeTexture : orix::texture
{
    int calls = 0;
    orix_error getDescription(orix_texture_description*) override { ++calls; return {}; }
    void* mapLevel(uint32_t, uint32_t, orix_mapping_flags, const orix_region3d*) override { ++calls; return {}; }
    orix_error unmapLevel() override { ++calls; return {}; }
    orix_error readTextureData(uint32_t, uint32_t, uint32_t, uint32_t, void*) override { ++calls; return {}; }
    orix_error readTextureSubData(uint32_t, uint32_t, uint32_t, uint32_t, const orix_region3d*, const orix_size3d*, void*) override { ++calls; return {}; }
    orix_error uploadTextureData(uint32_t, uint32_t, uint32_t, uint32_t, const void*) override { ++calls; return {}; }
    orix_error uploadTextureSubData(uint32_t, uint32_t, uint32_t, uint32_t, const orix_region3d*, const orix_size3d*, const void*) override { ++calls; return {}; }
    orix_error getFullViewDescription(orix_texture_view_description*) override { ++calls; return {}; }
    orix_texture_view createView(const orix_texture_view_description*) override { ++calls; return {}; }
    orix_texture_view getOrCreateFullView() override { ++calls; return {}; }
};

struct FakeTextureView : orix::texture_view
{
    int calls = 0;
    orix_texture getTexture() override { ++calls; return {}; }
};

struct FakeSampler : orix::sampler
{
    int calls = 0;
};

struct FakeBuffer : orix::buffer
{
    int calls = 0;
    void* mapBuffer(orix_mapping_flags) override { ++calls; return {}; }
    orix_error unmapBuffer() override { ++calls; return {}; }
    orix_error getDescription(orix_buffer_description*) override { ++calls; return {}; }
    orix_error uploadBufferData(uint32_t, uint32_t, const void*) override { ++calls; return {}; }
    orix_error readBufferData(uint32_t, uint32_t, void*) override { ++calls; return {}; }
    orix_error flushWholeBuffer() override { ++calls; return {}; }
    orix_error invalidateWholeBuffer() override { ++calls; return {}; }
};

struct FakeVertexBinding : orix::vertex_binding
{
    int calls = 0;
    orix_error bindVertexBuffers(uint32_t, const orix_buffer*) override { ++calls; return {}; }
    orix_error bindVertexBuffersWithOffsets(uint32_t, const orix_buffer*, const uint32_t*) override { ++calls; return {}; }
};

struct FakeVertexLayout : orix::vertex_layout
{
    int calls = 0;
    orix_error addVertexAttributeBindings(uint32_t, const uint32_t*, uint32_t, const orix_vertex_attrib_description*) override { ++calls; return {}; }
};

struct FakeShader : orix::shader
{
    int calls = 0;
    orix_error setShaderSource(orix_shader_language, const char*, int32_t) override { ++calls; return {}; }
    orix_error compileShader(const char*) override { ++calls; return {}; }
    uint32_t getCompilationLogLength() override { ++calls; return {}; }
    orix_error getCompilationLog(uint32_t, char*) override { ++calls; return {}; }
};

struct FakeFramebuffer : orix::framebuffer
{
    int calls = 0;
};

struct FakeRenderpass : orix::renderpass
{
    int calls = 0;
    orix_error setDepthStencilClearValue(orix_depth_stencil_value) override { ++calls; return {}; }
    orix_error setColorClearValue(uint32_t, orix_color4f) override { ++calls; return {}; }
    orix_error setColorClearValueFrom(uint32_t, const orix_color4f*) override { ++calls; return {}; }
    orix_error getColorAttachmentFormats(uint32_t*, orix_texture_format*) override { ++calls; return {}; }
    orix_texture_format getDepthStencilAttachmentFormat() override { ++calls; return {}; }
    uint32_t getSampleCount() override { ++calls; return {}; }
    uint32_t getSampleQuality() override { ++calls; return {}; }
};

struct FakeShaderSignatureBuilder : orix::shader_signature_builder
{
    int calls = 0;
    orix_shader_signature build() override { ++calls; return {}; }
    orix_error addBindingConstant() override { ++calls; return {}; }
    orix_error addBindingElement(orix_shader_binding_type, uint32_t) override { ++calls; return {}; }
    orix_error beginBindingBank(uint32_t) override { ++calls; return {}; }
    orix_error addBindingBankElement(orix_shader_binding_type, uint32_t) override { ++calls; return {}; }
};

struct FakeShaderSignature : orix::shader_signature
{
    int calls = 0;
    orix_shader_resource_binding createShaderResourceBinding(uint32_t) override { ++calls; return {}; }
};

struct FakeShaderResourceBinding : orix::shader_resource_binding
{
    int calls = 0;
    orix_error bindUniformBuffer(int32_t, const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error bindUniformBufferRange(int32_t, const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error bindStorageBuffer(int32_t, const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error bindStorageBufferRange(int32_t, const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error bindSampledTextureView(int32_t, const orix::ref<orix::texture_view>&) override { ++calls; return {}; }
    orix_error bindStorageImageView(int32_t, const orix::ref<orix::texture_view>&) override { ++calls; return {}; }
    orix_error bindSampler(int32_t, const orix::ref<orix::sampler>&) override { ++calls; return {}; }
};

struct FakeFence : orix::fence
{
    int calls = 0;
    orix_error waitOnClient() override { ++calls; return {}; }
};

struct FakeOfflineShaderCompiler : orix::offline_shader_compiler
{
    int calls = 0;
    orix_bool isShaderLanguageSupported(orix_shader_language) override { ++calls; return {}; }
    orix_bool isTargetShaderLanguageSupported(orix_shader_language) override { ++calls; return {}; }
    orix_error setShaderSource(orix_shader_language, orix_shader_type, const char*, int32_t) override { ++calls; return {}; }
    orix_error compileShader(orix_shader_language, const char*) override { ++calls; return {}; }
    uint32_t getCompilationLogLength() override { ++calls; return {}; }
    orix_error getCompilationLog(uint32_t, char*) override { ++calls; return {}; }
    uint32_t getCompilationResultLength() override { ++calls; return {}; }
    orix_error getCompilationResult(uint32_t, void*) override { ++calls; return {}; }
    orix_shader getResultAsShader() override { ++calls; return {}; }
};

struct FakeStateTrackerCache : orix::state_tracker_cache
{
    int calls = 0;
    orix_state_tracker createStateTracker(orix_command_list_type, const orix::ref<orix::command_queue>&) override { ++calls; return {}; }
    orix_state_tracker createStateTrackerWithCommandAllocator(orix_command_list_type, const orix::ref<orix::command_queue>&, const orix::ref<orix::command_allocator>&) override { ++calls; return {}; }
    orix_state_tracker createStateTrackerWithFrameBuffering(orix_command_list_type, const orix::ref<orix::command_queue>&, uint32_t) override { ++calls; return {}; }
    orix_immediate_renderer createImmediateRenderer() override { ++calls; return {}; }
};

struct FakeStateTracker : orix::state_tracker
{
    int calls = 0;
    orix_error beginRecordingCommands() override { ++calls; return {}; }
    orix_command_list endRecordingCommands() override { ++calls; return {}; }
    orix_error endRecordingAndFlushCommands() override { ++calls; return {}; }
    orix_error reset() override { ++calls; return {}; }
    orix_error resetGraphicsPipeline() override { ++calls; return {}; }
    orix_error resetComputePipeline() override { ++calls; return {}; }
    orix_error setComputeStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setVertexStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setFragmentStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setGeometryStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setTessellationControlStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setTessellationEvaluationStage(const orix::ref<orix::shader>&, const char*) override { ++calls; return {}; }
    orix_error setBlendState(int32_t, orix_bool) override { ++calls; return {}; }
    orix_error setBlendFunction(int32_t, orix_blend_factor, orix_blend_factor, orix_blend_operation, orix_blend_factor, orix_blend_factor, orix_blend_operation) override { ++calls; return {}; }
    orix_error setColorMask(int32_t, orix_bool, orix_bool, orix_bool, orix_bool) override { ++calls; return {}; }
    orix_error setFrontFace(orix_face_winding) override { ++calls; return {}; }
    orix_error setCullMode(orix_cull_mode) override { ++calls; return {}; }
    orix_error setDepthBias(float, float, float) override { ++calls; return {}; }
    orix_error setDepthState(orix_bool, orix_bool, orix_compare_function) override { ++calls; return {}; }
    orix_error setPolygonMode(orix_polygon_mode) override { ++calls; return {}; }
    orix_error setStencilState(orix_bool, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error setStencilFrontFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setStencilBackFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setPrimitiveType(orix_primitive_topology) override { ++calls; return {}; }
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>&) override { ++calls; return {}; }
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>&) override { ++calls; return {}; }
    orix_error setSampleDescription(uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error setViewport(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error setScissor(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error useVertexBinding(const orix::ref<orix::vertex_binding>&) override { ++calls; return {}; }
    orix_error useIndexBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useIndexBufferAt(const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error useDrawIndirectBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useShaderResources(const orix::ref<orix::shader_resource_binding>&) override { ++calls; return {}; }
    orix_error useComputeShaderResources(const orix::ref<orix::shader_resource_binding>&) override { ++calls; return {}; }
    orix_error drawArrays(uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawArraysIndirect(uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElements(uint32_t, uint32_t, uint32_t, int32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElementsIndirect(uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error dispatchCompute(uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error dispatchComputeIndirect(uint32_t) override { ++calls; return {}; }
    orix_error setStencilReference(uint32_t) override { ++calls; return {}; }
    orix_error executeBundle(const orix::ref<orix::command_list>&) override { ++calls; return {}; }
    orix_error beginRenderPass(const orix::ref<orix::renderpass>&, const orix::ref<orix::framebuffer>&, orix_bool) override { ++calls; return {}; }
    orix_error endRenderPass() override { ++calls; return {}; }
    orix_error resolveFramebuffer(const orix::ref<orix::framebuffer>&, const orix::ref<orix::framebuffer>&) override { ++calls; return {}; }
    orix_error resolveTexture(const orix::ref<orix::texture>&, uint32_t, uint32_t, const orix::ref<orix::texture>&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error pushConstants(uint32_t, uint32_t, const void*) override { ++calls; return {}; }
    orix_error memoryBarrier(uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error bufferMemoryBarrier(const orix::ref<orix::buffer>&, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error textureMemoryBarrier(const orix::ref<orix::texture>&, uint32_t, uint32_t, uint32_t, uint32_t, const orix_subresource_range*) override { ++calls; return {}; }
    orix_error pushBufferTransitionBarrier(const orix::ref<orix::buffer>&, orix_buffer_usage_mask) override { ++calls; return {}; }
    orix_error pushTextureTransitionBarrier(const orix::ref<orix::texture>&, orix_texture_usage_mask, const orix_subresource_range*) override { ++calls; return {}; }
    orix_error popBufferTransitionBarrier() override { ++calls; return {}; }
    orix_error popTextureTransitionBarrier() override { ++calls; return {}; }
    orix_error copyBuffer(const orix::ref<orix::buffer>&, uint32_t, const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error copyBufferToTexture(const orix::ref<orix::buffer>&, const orix::ref<orix::texture>&, const orix_buffer_texture_copy_region*) override { ++calls; return {}; }
    orix_error copyTextureToBuffer(const orix::ref<orix::texture>&, const orix::ref<orix::buffer>&, const orix_buffer_texture_copy_region*) override { ++calls; return {}; }
};

struct FakeImmediateRenderer : orix::immediate_renderer
{
    int calls = 0;
    orix_error beginRendering(const orix::ref<orix::state_tracker>&) override { ++calls; return {}; }
    orix_error endRendering() override { ++calls; return {}; }
    orix_error setBlendState(int32_t, orix_bool) override { ++calls; return {}; }
    orix_error setBlendFunction(int32_t, orix_blend_factor, orix_blend_factor, orix_blend_operation, orix_blend_factor, orix_blend_factor, orix_blend_operation) override { ++calls; return {}; }
    orix_error setColorMask(int32_t, orix_bool, orix_bool, orix_bool, orix_bool) override { ++calls; return {}; }
    orix_error setFrontFace(orix_face_winding) override { ++calls; return {}; }
    orix_error setCullMode(orix_cull_mode) override { ++calls; return {}; }
    orix_error setDepthBias(float, float, float) override { ++calls; return {}; }
    orix_error setDepthState(orix_bool, orix_bool, orix_compare_function) override { ++calls; return {}; }
    orix_error setPolygonMode(orix_polygon_mode) override { ++calls; return {}; }
    orix_error setStencilState(orix_bool, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error setStencilFrontFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setStencilBackFace(orix_stencil_operation, orix_stencil_operation, orix_stencil_operation, orix_compare_function) override { ++calls; return {}; }
    orix_error setViewport(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error setScissor(int32_t, int32_t, int32_t, int32_t) override { ++calls; return {}; }
    orix_error setStencilReference(uint32_t) override { ++calls; return {}; }
    orix_error projectionMatrixMode() override { ++calls; return {}; }
    orix_error modelViewMatrixMode() override { ++calls; return {}; }
    orix_error textureMatrixMode() override { ++calls; return {}; }
    orix_error identity() override { ++calls; return {}; }
    orix_error pushMatrix() override { ++calls; return {}; }
    orix_error popMatrix() override { ++calls; return {}; }
    orix_error loadMatrix(const float*) override { ++calls; return {}; }
    orix_error loadTransposeMatrix(const float*) override { ++calls; return {}; }
    orix_error multiplyMatrix(const float*) override { ++calls; return {}; }
    orix_error multiplyTransposeMatrix(const float*) override { ++calls; return {}; }
    orix_error ortho(float, float, float, float, float, float) override { ++calls; return {}; }
    orix_error frustum(float, float, float, float, float, float) override { ++calls; return {}; }
    orix_error perspective(float, float, float, float) override { ++calls; return {}; }
    orix_error rotate(float, float, float, float) override { ++calls; return {}; }
    orix_error translate(float, float, float) override { ++calls; return {}; }
    orix_error scale(float, float, float) override { ++calls; return {}; }
    orix_error setFlatShading(orix_bool) override { ++calls; return {}; }
    orix_error setLightingEnabled(orix_bool) override { ++calls; return {}; }
    orix_error setLightingModel(orix_immediate_renderer_lighting_model) override { ++calls; return {}; }
    orix_error clearLights() override { ++calls; return {}; }
    orix_error setAmbientLighting(float, float, float, float) override { ++calls; return {}; }
    orix_error setLight(uint32_t, orix_bool, const orix_immediate_renderer_light*) override { ++calls; return {}; }
    orix_error setMaterial(const orix_immediate_renderer_material*) override { ++calls; return {}; }
    orix_error setSkinningEnabled(orix_bool) override { ++calls; return {}; }
    orix_error setSkinBones(uint32_t, const float*, orix_bool) override { ++calls; return {}; }
    orix_error setTextureEnabled(orix_bool) override { ++calls; return {}; }
    orix_error bindTexture(const orix::ref<orix::texture>&) override { ++calls; return {}; }
    orix_error setClipPlane(uint32_t, orix_bool, float, float, float, float) override { ++calls; return {}; }
    orix_error setFogMode(orix_immediate_renderer_fog_mode) override { ++calls; return {}; }
    orix_error setFogColor(float, float, float, float) override { ++calls; return {}; }
    orix_error setFogDistances(float, float) override { ++calls; return {}; }
    orix_error setFogDensity(float) override { ++calls; return {}; }
    orix_error beginPrimitives(orix_primitive_topology) override { ++calls; return {}; }
    orix_error endPrimitives() override { ++calls; return {}; }
    orix_error setColor(float, float, float, float) override { ++calls; return {}; }
    orix_error setTexcoord(float, float) override { ++calls; return {}; }
    orix_error setNormal(float, float, float) override { ++calls; return {}; }
    orix_error addVertex(float, float, float) override { ++calls; return {}; }
    orix_error beginMeshWithVertices(uint32_t, uint32_t, uint32_t, const float*) override { ++calls; return {}; }
    orix_error beginMeshWithVertexBinding(const orix::ref<orix::vertex_layout>&, const orix::ref<orix::vertex_binding>&) override { ++calls; return {}; }
    orix_error useIndexBuffer(const orix::ref<orix::buffer>&) override { ++calls; return {}; }
    orix_error useIndexBufferAt(const orix::ref<orix::buffer>&, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error setCurrentMeshColors(uint32_t, uint32_t, const float*) override { ++calls; return {}; }
    orix_error setCurrentMeshNormals(uint32_t, uint32_t, const float*) override { ++calls; return {}; }
    orix_error setCurrentMeshTexCoords(uint32_t, uint32_t, const float*) override { ++calls; return {}; }
    orix_error setPrimitiveType(orix_primitive_topology) override { ++calls; return {}; }
    orix_error drawArrays(uint32_t, uint32_t, uint32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElements(uint32_t, uint32_t, uint32_t, int32_t, uint32_t) override { ++calls; return {}; }
    orix_error drawElementsWithIndices(orix_primitive_topology, const uint32_t*, uint32_t, uint32_t, uint32_t, int32_t, uint32_t) override { ++calls; return {}; }
    orix_error endMesh() override { ++calls; return {}; }
};

// clang-format on

} // namespace OrixTest
