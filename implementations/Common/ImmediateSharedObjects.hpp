// What every immediate renderer of one state-tracker cache shares: the shader signature of
// the shader library's seven banks, the library itself, one sampler with its binding, and
// the layout of ImmediateVertex.
#pragma once

#include "Common/ImmediateShaderLibrary.hpp"

#include <memory>

namespace OrixCommon {

// Banks of the signature, one per GLSL set of the shader library.
enum ImmediateBank : uint32_t {
    immediateSamplerBank = 0,
    immediateLightingBank = 1,
    immediateExtraBank = 2,
    immediateMaterialBank = 3,
    immediateTransformationBank = 4,
    immediateSkinningBank = 5,
    immediateTextureBank = 6,
};

struct ImmediateSamplerBinding {
    orix::ref<orix::sampler> sampler;
    orix::ref<orix::shader_resource_binding> samplerBinding;
};

struct ImmediateSharedObjects {
    orix::ref<orix::shader_signature> shaderSignature;
    std::unique_ptr<ImmediateShaderLibrary> shaderLibrary;
    ImmediateSamplerBinding sampler;
    orix::ref<orix::vertex_layout> vertexLayout;

    // Creates every object in order, replacing those of an earlier attempt; false at the
    // first one the device refuses.
    bool create(const orix::ref<orix::device>& device);
};

} // namespace OrixCommon
