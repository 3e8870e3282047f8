// Every setting of a compute pipeline, and the key of the cache's compute pipeline states.
#pragma once

#include "Common/ShaderStageDescription.hpp"

namespace OrixCommon {

struct ComputePipelineStateDescription {
    orix::ref<orix::shader_signature> shaderSignature;
    ShaderStageDescription computeStage;

    void reset() { *this = ComputePipelineStateDescription(); }

    bool operator==(const ComputePipelineStateDescription&) const = default;
    uint64_t hash() const { return fieldHash(shaderSignature) ^ computeStage.hash(); }

    // The signature, then the compute shader when there is one; the first non-zero result.
    orix_error applyTo(orix::compute_pipeline_builder& builder) const
    {
        if (const orix_error result = builder.setShaderSignature(shaderSignature);
            result != ORIX_OK || !computeStage.shader)
            return result;
        return builder.attachShaderWithEntryPoint(
            computeStage.shader, ORIX_SHADER_TYPE_COMPUTE, computeStage.entryPoint.c_str());
    }
};

} // namespace OrixCommon

template <>
struct std::hash<OrixCommon::ComputePipelineStateDescription> {
    size_t operator()(const OrixCommon::ComputePipelineStateDescription& description) const
    {
        return description.hash();
    }
};
