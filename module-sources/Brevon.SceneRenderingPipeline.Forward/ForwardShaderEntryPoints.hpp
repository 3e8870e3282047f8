// The forward pipeline's 28 shader entry points: static records, each directly followed by the
// record of its SPIR-V module, laid out one after another. Pipeline code names an entry point
// by its record's address and the device turns it into a stage (a GPU device from the SPIR-V,
// the software device from the native function).
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

#include <cstdint>
#include <span>

namespace Brevon::Forward {

// The entry points in table order.
enum class ForwardShader : std::uint32_t {
    MetallicRoughnessVertexSkinnedColorsTangents,
    MetallicRoughnessVertexSkinnedColors,
    MetallicRoughnessVertexSkinnedTangents,
    MetallicRoughnessVertexSkinned,
    MetallicRoughnessVertexColorsTangents,
    MetallicRoughnessVertexColors,
    MetallicRoughnessVertexTangents,
    MetallicRoughnessVertex,
    MetallicRoughnessSurfaceNormalValueFragment,
    MetallicRoughnessAlphaTestingFragment,
    MetallicRoughnessNormalMappedFragment,
    MetallicRoughnessFragment,
    SkyVertex,
    SkyFragment,
    WaterVertex,
    WaterFragment,
    ScreenQuad,
    ScreenQuadFlippedY,
    SsaoComputation,
    SsaoHorizontalBlur,
    SsaoVerticalBlur,
    ColorToLuminanceConversion,
    LuminanceDownSample,
    CameraAutoExposureStateComputation,
    ToneMappingLinear,
    ToneMappingReinhard,
    ToneMappingExponential,
    ToneMappingFilmic,
};
inline constexpr std::uint32_t forwardShaderCount = 28;

std::span<const Driver::ShaderEntryPointWithModule> forwardShaderTable();
const Driver::ShaderEntryPoint* forwardShader(ForwardShader shader);
// "MetallicRoughnessMaterialShaders(skinned,colors,tangents)::vertex".
const Driver::ShaderEntryPoint* metallicRoughnessVertexShader(bool skinned, bool vertexColors, bool tangents);
// Operator 0 linear, 1 reinhard, 2 exponential, 3 and every other number filmic.
const Driver::ShaderEntryPoint* toneMappingShader(std::uint8_t toneMappingOperator);

} // namespace Brevon::Forward
