/*
 * Keeps one constant table that joins the SPIR-V of each forward shader to its C++ twin function,
 * name and stage, and hands out pointers into it. The lookups index by the value of ForwardShader
 * or by a computed row, so the rows must stand in the enumeration's order. Each entry point refers
 * to the module record in its own row, which makes a row complete in itself. The table has static
 * storage, so returned pointers stay valid for the whole run and callers don't release them.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/Shaders/CompositionMaterialShaders.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/MetallicRoughnessMaterialShaders.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/SSAOComputationMaterialShaders.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/SkyMaterialShaders.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ToneMappingMaterialShaders.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/WaterMaterialShaders.hpp"

// The SPIR-V of every entry point, compiled from the GLSL beside the twins (CMakeLists.txt).
#include "alphaTestingFragment.spv.hpp"
#include "cameraAutoExposureStateComputation.spv.hpp"
#include "colorToLuminanceConversion.spv.hpp"
#include "luminanceDownSample.spv.hpp"
#include "metallicRoughnessFragment.spv.hpp"
#include "metallicRoughnessNormalMappedFragment.spv.hpp"
#include "metallicRoughnessVertex.spv.hpp"
#include "metallicRoughnessVertexColors.spv.hpp"
#include "metallicRoughnessVertexColorsTangents.spv.hpp"
#include "metallicRoughnessVertexSkinned.spv.hpp"
#include "metallicRoughnessVertexSkinnedColors.spv.hpp"
#include "metallicRoughnessVertexSkinnedColorsTangents.spv.hpp"
#include "metallicRoughnessVertexSkinnedTangents.spv.hpp"
#include "metallicRoughnessVertexTangents.spv.hpp"
#include "screenQuad.spv.hpp"
#include "screenQuadFlippedY.spv.hpp"
#include "skyFragment.spv.hpp"
#include "skyVertex.spv.hpp"
#include "ssaoComputation.spv.hpp"
#include "ssaoHorizontalBlur.spv.hpp"
#include "ssaoVerticalBlur.spv.hpp"
#include "surfaceNormalValueFragment.spv.hpp"
#include "toneMappingExponential.spv.hpp"
#include "toneMappingFilmic.spv.hpp"
#include "toneMappingLinear.spv.hpp"
#include "toneMappingReinhard.spv.hpp"
#include "waterFragment.spv.hpp"
#include "waterVertex.spv.hpp"

namespace Brevon::Forward {
namespace {

using Driver::ShaderEntryPointWithModule;
using Driver::ShaderStage;
namespace S = Brevon::Shaders;

// Shortens the rows below. Its uses there are wrapped in parentheses because the preprocessor
// doesn't treat angle brackets as grouping: without them, the commas between the template
// arguments would split one macro argument into several.
template <bool Skinned, bool VertexColors, bool Tangents>
using MetallicRoughness = S::MetallicRoughnessMaterialShaders<Skinned, VertexColors, Tangents>;

// Row i of the table: its module record is the one right behind it.
#define FORWARD_SHADER(index, words, function, name, stage, ...)                         \
    {                                                                                    \
        {&table[index].module, &function, "Brevon::Shaders::" name, stage, __VA_ARGS__}, \
        {                                                                                \
            sizeof words, words                                                          \
        }                                                                                \
    }
// Gives a row the index under which it finds its own module record. The index doesn't place the
// row; its position in the list does. A row standing at position 5 but naming the enumerator of
// value 6 would therefore point at the words of its neighbour, and the compiler would not object.
#define INDEX(shader) static_cast<std::uint32_t>(ForwardShader::shader)

// Short names for the two stages that fill nearly the whole table. The one compute row spells out
// its stage and adds a workgroup size of 1 x 1 x 1, whose commas the macro's variadic tail puts
// back together.
constexpr ShaderStage vertexStage = ShaderStage::Vertex;
constexpr ShaderStage fragmentStage = ShaderStage::Fragment;

// Constant initialisation fills the table before any dynamic initialiser runs, so start-up code
// elsewhere can read it, and the rows may take addresses inside the table being defined. The 28
// rows have to match forwardShaderCount: a surplus row fails to compile, but a missing one would
// leave an empty entry at the end. The word arrays are passed by name so that sizeof yields their
// size in bytes; a pointer would yield its own size. The metallic-roughness fragment rows use
// unskinned, colourless twins, and only the normal-mapped one has tangents.
constinit const ShaderEntryPointWithModule table[forwardShaderCount] = {
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexSkinnedColorsTangents),
        SpirV::metallicRoughnessVertexSkinnedColorsTangents, (MetallicRoughness<true, true, true>::vertex),
        "MetallicRoughnessMaterialShaders(true,true,true)::vertex", vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexSkinnedColors), SpirV::metallicRoughnessVertexSkinnedColors,
        (MetallicRoughness<true, true, false>::vertex), "MetallicRoughnessMaterialShaders(true,true,false)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexSkinnedTangents), SpirV::metallicRoughnessVertexSkinnedTangents,
        (MetallicRoughness<true, false, true>::vertex), "MetallicRoughnessMaterialShaders(true,false,true)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexSkinned), SpirV::metallicRoughnessVertexSkinned,
        (MetallicRoughness<true, false, false>::vertex), "MetallicRoughnessMaterialShaders(true,false,false)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexColorsTangents), SpirV::metallicRoughnessVertexColorsTangents,
        (MetallicRoughness<false, true, true>::vertex), "MetallicRoughnessMaterialShaders(false,true,true)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexColors), SpirV::metallicRoughnessVertexColors,
        (MetallicRoughness<false, true, false>::vertex), "MetallicRoughnessMaterialShaders(false,true,false)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertexTangents), SpirV::metallicRoughnessVertexTangents,
        (MetallicRoughness<false, false, true>::vertex), "MetallicRoughnessMaterialShaders(false,false,true)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessVertex), SpirV::metallicRoughnessVertex,
        (MetallicRoughness<false, false, false>::vertex), "MetallicRoughnessMaterialShaders(false,false,false)::vertex",
        vertexStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessSurfaceNormalValueFragment), SpirV::surfaceNormalValueFragment,
        (MetallicRoughness<false, false, false>::surfaceNormalValueFragment),
        "MetallicRoughnessMaterialShaders(false,false,false)::surfaceNormalValueFragment", fragmentStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessAlphaTestingFragment), SpirV::alphaTestingFragment,
        (MetallicRoughness<false, false, false>::alphaTestingFragment),
        "MetallicRoughnessMaterialShaders(false,false,false)::alphaTestingFragment", fragmentStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessNormalMappedFragment), SpirV::metallicRoughnessNormalMappedFragment,
        (MetallicRoughness<false, false, true>::fragment),
        "MetallicRoughnessMaterialShaders(false,false,true)::fragment", fragmentStage),
    FORWARD_SHADER(INDEX(MetallicRoughnessFragment), SpirV::metallicRoughnessFragment,
        (MetallicRoughness<false, false, false>::fragment),
        "MetallicRoughnessMaterialShaders(false,false,false)::fragment", fragmentStage),
    FORWARD_SHADER(
        INDEX(SkyVertex), SpirV::skyVertex, S::SkyMaterialShaders::vertex, "SkyMaterialShaders::vertex", vertexStage),
    FORWARD_SHADER(INDEX(SkyFragment), SpirV::skyFragment, S::SkyMaterialShaders::fragment,
        "SkyMaterialShaders::fragment", fragmentStage),
    FORWARD_SHADER(INDEX(WaterVertex), SpirV::waterVertex, S::WaterMaterialShaders::vertex,
        "WaterMaterialShaders::vertex", vertexStage),
    FORWARD_SHADER(INDEX(WaterFragment), SpirV::waterFragment, S::WaterMaterialShaders::fragment,
        "WaterMaterialShaders::fragment", fragmentStage),
    FORWARD_SHADER(INDEX(ScreenQuad), SpirV::screenQuad, S::CompositionMaterialShaders::screenQuad,
        "CompositionMaterialShaders::screenQuad", vertexStage),
    FORWARD_SHADER(INDEX(ScreenQuadFlippedY), SpirV::screenQuadFlippedY,
        S::CompositionMaterialShaders::screenQuadFlippedY, "CompositionMaterialShaders::screenQuadFlippedY",
        vertexStage),
    FORWARD_SHADER(INDEX(SsaoComputation), SpirV::ssaoComputation, S::SSAOComputationMaterialShaders::ssaoComputation,
        "SSAOComputationMaterialShaders::ssaoComputation", fragmentStage),
    FORWARD_SHADER(INDEX(SsaoHorizontalBlur), SpirV::ssaoHorizontalBlur,
        S::SSAOComputationMaterialShaders::ssaoHorizontalBlur, "SSAOComputationMaterialShaders::ssaoHorizontalBlur",
        fragmentStage),
    FORWARD_SHADER(INDEX(SsaoVerticalBlur), SpirV::ssaoVerticalBlur,
        S::SSAOComputationMaterialShaders::ssaoVerticalBlur, "SSAOComputationMaterialShaders::ssaoVerticalBlur",
        fragmentStage),
    FORWARD_SHADER(INDEX(ColorToLuminanceConversion), SpirV::colorToLuminanceConversion,
        S::ToneMappingMaterialShaders::colorToLuminanceConversion,
        "ToneMappingMaterialShaders::colorToLuminanceConversion", fragmentStage),
    FORWARD_SHADER(INDEX(LuminanceDownSample), SpirV::luminanceDownSample,
        S::ToneMappingMaterialShaders::luminanceDownSample, "ToneMappingMaterialShaders::luminanceDownSample",
        fragmentStage),
    FORWARD_SHADER(INDEX(CameraAutoExposureStateComputation), SpirV::cameraAutoExposureStateComputation,
        S::ToneMappingMaterialShaders::cameraAutoExposureStateComputation,
        "ToneMappingMaterialShaders::cameraAutoExposureStateComputation", ShaderStage::Compute, {1, 1, 1}),
    FORWARD_SHADER(INDEX(ToneMappingLinear), SpirV::toneMappingLinear, S::ToneMappingMaterialShaders::linear,
        "ToneMappingMaterialShaders::linear", fragmentStage),
    FORWARD_SHADER(INDEX(ToneMappingReinhard), SpirV::toneMappingReinhard, S::ToneMappingMaterialShaders::reinhard,
        "ToneMappingMaterialShaders::reinhard", fragmentStage),
    FORWARD_SHADER(INDEX(ToneMappingExponential), SpirV::toneMappingExponential,
        S::ToneMappingMaterialShaders::exponential, "ToneMappingMaterialShaders::exponential", fragmentStage),
    FORWARD_SHADER(INDEX(ToneMappingFilmic), SpirV::toneMappingFilmic, S::ToneMappingMaterialShaders::filmic,
        "ToneMappingMaterialShaders::filmic", fragmentStage),
};

#undef INDEX
#undef FORWARD_SHADER

} // namespace

// A view of the whole table in enumeration order, so position i belongs to the ForwardShader of
// value i. It copies nothing, and the length comes from the array's type.
std::span<const ShaderEntryPointWithModule> forwardShaderTable()
{
    return table;
}

// The enumerator's value is the row number and isn't range-checked, so pass only enumerators that
// have a row; a count or a number cast to the type could reach beyond the table. The result is the
// address of an element and thus not null.
const Driver::ShaderEntryPoint* forwardShader(ForwardShader shader)
{
    return &table[static_cast<std::uint32_t>(shader)].entryPoint;
}

// Reads the three flags as an inverted binary number with weights 4, 2 and 1. Skinned with
// tangents but no colours gives 0 + 2 + 0 = 2, the SkinnedTangents row; colours alone give 4 + 0 +
// 1 = 5, the VertexColors row. The result stays within 0 to 7, so the eight vertex rows must
// remain first in the table and in this order; a row inserted among them would silently select the
// wrong shader.
const Driver::ShaderEntryPoint* metallicRoughnessVertexShader(bool skinned, bool vertexColors, bool tangents)
{
    // The vertex rows run from (true, true, true) down to (false, false, false).
    const std::uint32_t row = (skinned ? 0 : 4) + (vertexColors ? 0 : 2) + (tangents ? 0 : 1);
    return &table[row].entryPoint;
}

// Translates the operator number into a fragment shader for the final pass. That pass looks it up
// at each recording, so a changed operator shows in the next recorded frame without rebuilding
// anything.
const Driver::ShaderEntryPoint* toneMappingShader(std::uint8_t toneMappingOperator)
{
    switch (toneMappingOperator) {
    case 0: return forwardShader(ForwardShader::ToneMappingLinear);
    case 1: return forwardShader(ForwardShader::ToneMappingReinhard);
    case 2: return forwardShader(ForwardShader::ToneMappingExponential);
    // Takes 3 and also every higher number, so an unknown operator such as 200 still gives a
    // usable shader, the filmic one, instead of null.
    default: return forwardShader(ForwardShader::ToneMappingFilmic);
    }
}

} // namespace Brevon::Forward
