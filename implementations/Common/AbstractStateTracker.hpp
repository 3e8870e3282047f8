// The driver's state tracker, behind the Orix C interface: what its direct and frame-buffered
// forms share. Pipeline state is collected piece by piece, built through the state-tracker
// cache right before a draw or dispatch, and the command-list operations are passed on to the
// list being recorded.
//
// The other state tracker is the program side's (Korvel::Graphics::Driver::StateTracker, in
// the module Korvel.Graphics.Driver.Common), a CommandList over any rendering device. Their
// rules differ:
// - This one records into command lists of its own, only between beginRecordingCommands and
//   the end of the recording, and answers every call with an orix_error: -3 outside a
//   recording, -10 when the pipeline cannot be built (the next draw tries again). The program
//   side's wraps a list it is given, never fails, and skips a draw it cannot build for.
// - This one marks its description dirty on every change, sets blending and colour masks per
//   render-target mask, and always binds from its own description. The program side's drops
//   its pipeline when a value changes, takes its colour attachments from the render pass, and
//   uses a pipeline the user binds until the next setter.
// Both pass commands on the same way: passOn<&List::operation>(arguments).
#pragma once

#include "Common/ComputePipelineStateDescription.hpp"
#include "Common/GraphicsPipelineStateDescription.hpp"

#include <string>

namespace OrixCommon {

class StateTrackerCache;

class AbstractStateTracker : public orix::state_tracker {
public:
    // Creates the command objects of the tracker; false when the device refuses one.
    virtual bool initializeCommandObjects() = 0;
    // Makes the tracker's list ready to record and current.
    virtual orix_error resetCommandList() = 0;

    // The failure texts of the cache, collected since the last reset.
    const std::string& getErrorText() const { return errorText; }
    const GraphicsPipelineStateDescription& getGraphicsState() const { return graphicsState; }
    const ComputePipelineStateDescription& getComputeState() const { return computeState; }
    // The queue endRecordingAndFlushCommands submits to; empty for a tracker made without one.
    const orix::ref<orix::command_queue>& getCommandQueue() const { return commandQueue; }

    orix_error beginRecordingCommands() override;
    orix_error endRecordingAndFlushCommands() override;
    orix_error reset() override;

    orix_error resetGraphicsPipeline() override;
    orix_error resetComputePipeline() override;
    orix_error setComputeStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;
    orix_error setVertexStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;
    orix_error setFragmentStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;
    orix_error setGeometryStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;
    orix_error setTessellationControlStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;
    orix_error setTessellationEvaluationStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override;

    orix_error setBlendState(int32_t renderTargetMask, orix_bool enabled) override;
    orix_error setBlendFunction(int32_t renderTargetMask, orix_blend_factor sourceFactor,
        orix_blend_factor destinationFactor, orix_blend_operation colorOperation, orix_blend_factor sourceAlphaFactor,
        orix_blend_factor destinationAlphaFactor, orix_blend_operation alphaOperation) override;
    orix_error setColorMask(
        int32_t renderTargetMask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha) override;
    orix_error setFrontFace(orix_face_winding winding) override;
    orix_error setCullMode(orix_cull_mode mode) override;
    orix_error setDepthBias(float constantFactor, float clamp, float slopeFactor) override;
    orix_error setDepthState(orix_bool enabled, orix_bool writeEnabled, orix_compare_function function) override;
    orix_error setPolygonMode(orix_polygon_mode mode) override;
    orix_error setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask) override;
    orix_error setStencilFrontFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override;
    orix_error setStencilBackFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override;
    orix_error setPrimitiveType(orix_primitive_topology topology) override;
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>& layout) override;
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override;
    orix_error setSampleDescription(uint32_t sampleCount, uint32_t sampleQuality) override;

    orix_error setViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error setScissor(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error useVertexBinding(const orix::ref<orix::vertex_binding>& vertexBinding) override;
    orix_error useIndexBuffer(const orix::ref<orix::buffer>& indexBuffer) override;
    orix_error useIndexBufferAt(
        const orix::ref<orix::buffer>& indexBuffer, uint32_t offset, uint32_t indexSize) override;
    orix_error useDrawIndirectBuffer(const orix::ref<orix::buffer>& drawBuffer) override;
    orix_error useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>& dispatchBuffer) override;
    orix_error useShaderResources(const orix::ref<orix::shader_resource_binding>& binding) override;
    orix_error useComputeShaderResources(const orix::ref<orix::shader_resource_binding>& binding) override;
    orix_error drawArrays(
        uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance) override;
    orix_error drawArraysIndirect(uint32_t value0, uint32_t value1) override;
    orix_error drawElements(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
        uint32_t baseInstance) override;
    orix_error drawElementsIndirect(uint32_t value0, uint32_t value1) override;
    orix_error dispatchCompute(uint32_t groupCountX, uint32_t groupCountY, uint32_t groupCountZ) override;
    orix_error dispatchComputeIndirect(uint32_t value0) override;
    orix_error setStencilReference(uint32_t reference) override;
    orix_error executeBundle(const orix::ref<orix::command_list>& bundle) override;
    orix_error beginRenderPass(const orix::ref<orix::renderpass>& renderpass,
        const orix::ref<orix::framebuffer>& framebuffer, orix_bool flag) override;
    orix_error endRenderPass() override;
    orix_error resolveFramebuffer(
        const orix::ref<orix::framebuffer>& destination, const orix::ref<orix::framebuffer>& source) override;
    orix_error resolveTexture(const orix::ref<orix::texture>& source, uint32_t sourceLevel, uint32_t sourceLayer,
        const orix::ref<orix::texture>& destination, uint32_t destinationLevel, uint32_t destinationLayer,
        uint32_t value0, uint32_t value1, uint32_t value2) override;
    orix_error pushConstants(uint32_t offset, uint32_t size, const void* values) override;
    orix_error memoryBarrier(uint32_t barrier0, uint32_t barrier1, uint32_t barrier2, uint32_t barrier3) override;
    orix_error bufferMemoryBarrier(const orix::ref<orix::buffer>& buffer, uint32_t barrier0, uint32_t barrier1,
        uint32_t barrier2, uint32_t barrier3, uint32_t offset, uint32_t size) override;
    orix_error textureMemoryBarrier(const orix::ref<orix::texture>& texture, uint32_t barrier0, uint32_t barrier1,
        uint32_t barrier2, uint32_t barrier3, const orix_subresource_range* range) override;
    orix_error pushBufferTransitionBarrier(
        const orix::ref<orix::buffer>& buffer, orix_buffer_usage_mask newUsage) override;
    orix_error pushTextureTransitionBarrier(const orix::ref<orix::texture>& texture, orix_texture_usage_mask newUsage,
        const orix_subresource_range* range) override;
    orix_error popBufferTransitionBarrier() override;
    orix_error popTextureTransitionBarrier() override;
    orix_error copyBuffer(const orix::ref<orix::buffer>& source, uint32_t sourceOffset,
        const orix::ref<orix::buffer>& destination, uint32_t destinationOffset, uint32_t copySize) override;
    orix_error copyBufferToTexture(const orix::ref<orix::buffer>& buffer, const orix::ref<orix::texture>& texture,
        const orix_buffer_texture_copy_region* region) override;
    orix_error copyTextureToBuffer(const orix::ref<orix::texture>& texture, const orix::ref<orix::buffer>& buffer,
        const orix_buffer_texture_copy_region* region) override;

protected:
    AbstractStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache, orix::ref<orix::device> device,
        orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue);

    orix::ref<orix::device> device;
    orix::ref<orix::state_tracker_cache> stateTrackerCache;
    orix_command_list_type commandListType;
    orix::ref<orix::command_queue> commandQueue;
    // Non-empty exactly while commands are being recorded.
    orix::ref<orix::command_list> currentCommandList;

private:
    // Binds the pipeline state of the current settings when they changed since the last
    // bind; -10 when the cache cannot provide it.
    orix_error validateGraphicsPipelineState();
    orix_error validateComputePipelineState();
    orix_error bindPipelineState(const orix::ref<orix::pipeline_state>& state, bool& dirty, bool& displacedDirty);
    StateTrackerCache& cache() const;

    orix_error setStage(
        ShaderStageDescription& stage, bool& dirty, const orix::ref<orix::shader>& shader, const char* entryPoint);
    template <class Change>
    orix_error changeMaskedAttachments(int32_t renderTargetMask, Change change);
    // -3 outside a recording, else the operation on the current list with the arguments.
    template <auto Operation, class... Arguments>
    orix_error passOn(const Arguments&... arguments);
    // The same for draws and dispatches, which first bind their pipeline state.
    template <auto Validate, auto Operation, class... Arguments>
    orix_error validateAndPassOn(const Arguments&... arguments);

    GraphicsPipelineStateDescription graphicsState;
    bool graphicsStateDirty = true;
    ComputePipelineStateDescription computeState;
    bool computeStateDirty = true;
    std::string errorText;
};

} // namespace OrixCommon
