// Builders of graphics and compute pipeline states: setters over a Direct3D 12 pipeline
// description, and the shaders' object code for the builder's shader signature.
#pragma once

#include "CInterface/Ref.hpp"

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <string>

namespace OrixD3D12 {

// Holds settings that the setters overwrite in place until build reads them, so the last call
// wins. A setter that returns an error leaves its setting as it was. Two orders matter: the
// signature before SPIR-V shaders, and the render target count before the formats, which it
// resets.
class ODXPipelineBuilder final : public orix::pipeline_builder {
public:
    static orix::ref<orix::pipeline_builder> create(const orix::ref<orix::device>& device);

    // Returns null on failure, and the reason is then read through getBuildingLog.
    orix_pipeline_state build() override;
    orix_error attachShader(const orix::ref<orix::shader>& shader) override;
    orix_error attachShaderWithEntryPoint(
        const orix::ref<orix::shader>& shader, orix_shader_type type, const char* entryPoint) override;
    uint32_t getBuildingLogLength() override;
    orix_error getBuildingLog(uint32_t bufferSize, char* buffer) override;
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
    orix_error setRenderTargetCount(uint32_t count) override;
    orix_error setRenderTargetFormat(uint32_t index, orix_texture_format format) override;
    orix_error setDepthStencilFormat(orix_texture_format format) override;
    orix_error setPrimitiveType(orix_primitive_topology topology) override;
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>& layout) override;
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override;
    orix_error setSampleDescription(uint32_t sampleCount, uint32_t sampleQuality) override;

    // The settings; stages and input layout are filled in only by build.
    const D3D12_GRAPHICS_PIPELINE_STATE_DESC& description() const { return pipelineDescription; }

private:
    // Stage types are used directly as indices into stages, so each type that a graphics pipeline
    // accepts has to be below this number.
    static constexpr int stageSlots = 6;

    // An empty shader means that the stage is not in use. The name is a copy, owned here, because
    // build needs it long after the attaching call.
    struct AttachedStage {
        orix::ref<orix::shader> shader;
        std::string entryPoint;
    };

    orix::ref<orix::device> device;
    orix::ref<orix::vertex_layout> vertexLayout;
    // Starts out zeroed; create fills in the defaults.
    D3D12_GRAPHICS_PIPELINE_STATE_DESC pipelineDescription{};
    // Keeps hold of the signature whose root signature the description points to.
    orix::ref<orix::shader_signature> shaderSignature;
    // Written by build and by attaching, which hands it to the shader's translation.
    std::string log;
    // Kept in step with the description's PrimitiveTopologyType, which names only the class: a
    // triangle list and a triangle strip share one type. Points match the default description.
    orix_primitive_topology primitiveTopology = ORIX_PRIMITIVE_TOPOLOGY_POINTS;
    // The layout and the shaders may change after they were given (more attributes, new
    // source), which replaces their storage: build reads their object code and elements then,
    // so that the pipeline has what the program gave last and nothing points at freed memory.
    AttachedStage stages[stageSlots];
};

// The compute counterpart, with one shader slot and no fixed-function settings. Attaching only
// stores the shader; translation and its errors wait for build, which needs both signature and
// shader.
class ODXComputePipelineBuilder final : public orix::compute_pipeline_builder {
public:
    static orix::ref<orix::compute_pipeline_builder> create(const orix::ref<orix::device>& device);

    orix_pipeline_state build() override;
    orix_error attachShader(const orix::ref<orix::shader>& shader) override;
    orix_error attachShaderWithEntryPoint(
        const orix::ref<orix::shader>& shader, orix_shader_type type, const char* entryPoint) override;
    uint32_t getBuildingLogLength() override;
    orix_error getBuildingLog(uint32_t bufferSize, char* buffer) override;
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override;

private:
    orix::ref<orix::device> device;
    orix::ref<orix::shader_signature> shaderSignature;
    orix::ref<orix::shader> shader;
    // Has a meaning only together with the shader; attaching sets both.
    std::string entryPoint;
    std::string log;
};

} // namespace OrixD3D12
