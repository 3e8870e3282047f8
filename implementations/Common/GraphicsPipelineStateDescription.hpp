// Every setting of a graphics pipeline: what a state tracker collects and the key under
// which the state-tracker cache keeps the pipeline state built for it.
#pragma once

#include "Common/RenderTargetColorAttachmentDescription.hpp"
#include "Common/ShaderStageDescription.hpp"

#include <array>

namespace OrixCommon {

struct StencilFaceDescription {
    orix_stencil_operation failOperation = 0;
    orix_stencil_operation depthFailOperation = 0;
    orix_stencil_operation passOperation = 0;
    orix_compare_function compareFunction = 0;

    bool operator==(const StencilFaceDescription&) const = default;
};

struct GraphicsPipelineStateDescription {
    static constexpr size_t colorAttachmentCount = 16;

    orix::ref<orix::shader_signature> shaderSignature;
    ShaderStageDescription vertexStage;
    ShaderStageDescription fragmentStage;
    ShaderStageDescription geometryStage;
    ShaderStageDescription tessellationControlStage;
    ShaderStageDescription tessellationEvaluationStage;
    // Only this many attachments take part in comparison, hashing and applyTo.
    uint64_t renderTargetCount = 0;
    std::array<RenderTargetColorAttachmentDescription, colorAttachmentCount> renderTargetColorAttachments;
    orix_texture_format depthStencilFormat = 0;
    bool depthTestingEnabled = false;
    bool depthWriteMask = false;
    orix_compare_function depthFunction = 3;
    // Derived from the three bias values; part of the key, never given to a builder.
    bool depthBiasEnabled = false;
    float depthBiasConstantFactor = 0;
    float depthBiasClamp = 0;
    float depthBiasSlopeFactor = 0;
    orix_bool stencilTestingEnabled = 0;
    uint32_t stencilWriteMask = ~0u;
    uint32_t stencilReadMask = ~0u;
    StencilFaceDescription stencilFrontFace;
    StencilFaceDescription stencilBackFace;
    orix_face_winding frontFace = 0;
    orix_cull_mode cullMode = 0;
    orix_polygon_mode polygonMode = 0;
    orix_primitive_topology primitiveType = 0;
    orix::ref<orix::vertex_layout> vertexLayout;
    uint32_t sampleCount = 1;
    uint32_t sampleQuality = 0;

    void reset() { *this = GraphicsPipelineStateDescription(); }

    bool operator==(const GraphicsPipelineStateDescription& other) const;
    uint64_t hash() const;

    // Sets the description on a builder and answers the first non-zero result, or 0. More
    // render targets than a builder has slots are refused (-4) before any target is set.
    orix_error applyTo(orix::pipeline_builder& builder) const;

private:
    // The attachments that count, never more than there are.
    size_t significantAttachmentCount() const;
    orix_error applyStages(orix::pipeline_builder& builder) const;
    orix_error applyRenderTargets(orix::pipeline_builder& builder) const;
    orix_error applyDepthStencil(orix::pipeline_builder& builder) const;
};

} // namespace OrixCommon

template <>
struct std::hash<OrixCommon::GraphicsPipelineStateDescription> {
    size_t operator()(const OrixCommon::GraphicsPipelineStateDescription& description) const
    {
        return description.hash();
    }
};
