/*
 * Runs the metallic-roughness surface's shader stages for one vertex or fragment at a time. The
 * vertex stage writes view-space position, texture coordinate, colour, normal and, in variants
 * with tangents, the tangent pair to output slots 0 to 5; the fragment stages read the same
 * numbers as inputs, so both sides must change together. The three fragment stages share one alpha
 * test. The lit one then fills a surface record from the material's textures and factors and hands
 * it to the common lighting function.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/MetallicRoughnessMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardLighting.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/SkinDeformationState.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"
#include "Brevon.Runtime.Core/ObjectStateData.hpp"

#include "Korvel.Core/Raise.hpp"

#include <cstring>

namespace Brevon::Shaders {
namespace {

using Forward::CameraStateData;
using Runtime::MetallicRoughnessMaterialStateData;
using Runtime::ObjectStateData;

// The weighted sum of the joints' matrices applied to v; the joint indices are the slot's
// 32-bit unsigned integers.
Float4 skin(const NativeBindings& bindings, const VertexInvocation& vertex, Float4 v)
{
    const Forward::SkinDeformationState& state =
        bindings.block<Forward::SkinDeformationState>(RENDERABLE_SET, RENDERABLE_STATE_BINDING);
    std::uint32_t joints[4];
    // The slot is typed as floats but holds integer bits, so the bits are copied; a conversion
    // from float would yield other indices.
    std::memcpy(joints, &vertex.inputs[JOINTS_LOCATION], sizeof joints);
    const Float4 weights = vertex.inputs[WEIGHTS_LOCATION];
    const float weight[4] = {weights.x, weights.y, weights.z, weights.w};
    Float4 sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 4; ++k) {
        // Checked for all four joints, even those of weight 0, because the matrix is read whatever
        // the weight.
        if (joints[k] >= MAXIMUM_SKIN_JOINT_COUNT)
            Core::raiseIndexOutOfBounds();
        // The weights are not normalised here: 0.5 and 0.5 blend two joints evenly, while a sum
        // below 1 pulls the result towards zero, w included.
        sum = sum + weight[k] * (state.skinMatrices[joints[k]] * v);
    }
    return sum;
}

// Takes a normal from object to view space. Both steps use the inverse transpose, which keeps a
// normal perpendicular to its surface under uneven scaling: a scale of (2, 1, 1) takes (1, 1, 0)
// to (0.5, 1, 0). For the view matrix camera.inverseMatrix that is the transpose of camera.matrix.
// The result is not of unit length; the fragment stages normalise after interpolation.
Float3 transformNormal(const CameraStateData& camera, const ObjectStateData& object, Float3 n)
{
    const Float4 world = transpose(object.inverseMatrix) * withW(n, 0.0f);
    // The transposed matrix mixes the object's translation into w, which means nothing for a
    // direction, so w is reset to 0 before the second step.
    return xyz(transpose(camera.matrix) * withW(xyz(world), 0.0f));
}

Float4 slot(Float3 v)
{
    return withW(v, 0.0f);
}

Float2 texcoordOf(const FragmentInvocation& fragment)
{
    return {fragment.inputs[1].x, fragment.inputs[1].y};
}

// The albedo, and whether the alpha test keeps the fragment.
bool alphaTestedAlbedo(const NativeBindings& bindings, const FragmentInvocation& fragment, Float4& albedo)
{
    const MetallicRoughnessMaterialStateData& material =
        bindings.block<MetallicRoughnessMaterialStateData>(MATERIAL_SET, MATERIAL_STATE_BINDING);
    // The interpolated colour already holds the product of material, object and vertex colour, so
    // the cutoff is compared with the alpha of all of them times the texture's.
    albedo = fragment.inputs[2] * sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING),
                                      bindings.resource(SAMPLING_SET, ALBEDO_SAMPLER_BINDING), texcoordOf(fragment));
    // Alpha equal to the cutoff keeps the fragment. Written as a negated "less than", the test
    // also keeps a NaN alpha.
    return !(albedo.w < material.alphaCutoff);
}

bool isFrontFacing(const FragmentInvocation& fragment)
{
    return (fragment.frontFacing & 1) != 0;
}

} // namespace

template <bool Skinned, bool VertexColors, bool Tangents>
void MetallicRoughnessMaterialShaders<Skinned, VertexColors, Tangents>::vertex(
    void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    VertexInvocation& vertex = invocationRecord<VertexInvocation>(invocation);
    const CameraStateData& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const ObjectStateData& object = bindings.block<ObjectStateData>(OBJECT_SET, OBJECT_STATE_BINDING);
    const MetallicRoughnessMaterialStateData& material =
        bindings.block<MetallicRoughnessMaterialStateData>(MATERIAL_SET, MATERIAL_STATE_BINDING);
    // Unskinned variants pass the value through and do not touch the renderable's block, so
    // nothing needs to be bound there.
    const auto skinned = [&](Float4 v) { return Skinned ? skin(bindings, vertex, v) : v; };

    // w is 1 for the position and 0 for normals and tangents below, so that the joints'
    // translations move only the position.
    const Float4 p = skinned(withW(xyz(vertex.inputs[POSITION_LOCATION]), 1.0f));
    const Float4 world = object.matrix * p;
    const Float4 view = camera.inverseMatrix * world;
    vertex.position = camera.projectionMatrix * view;
    vertex.outputs[0] = slot(xyz(view));
    const Float3 normal =
        transformNormal(camera, object, xyz(skinned(withW(xyz(vertex.inputs[NORMAL_LOCATION]), 0.0f))));
    vertex.outputs[3] = slot(normal);
    const Float4 vertexColor = VertexColors ? vertex.inputs[COLOR_LOCATION] : Float4::ones();
    vertex.outputs[2] = material.albedo * object.color * vertexColor;
    if constexpr (Tangents) {
        const Float4 tangent4 = vertex.inputs[TANGENT4_LOCATION];
        const Float3 tangent = transformNormal(camera, object, xyz(skinned(withW(xyz(tangent4), 0.0f))));
        vertex.outputs[4] = slot(tangent);
        // The tangent's fourth component gives the handedness: -1 turns the bitangent round, as
        // mirrored texture coordinates need.
        vertex.outputs[5] = slot(Math::cross(normal, tangent) * tangent4.w);
    }
    vertex.outputs[1] = {vertex.inputs[TEXCOORD_LOCATION].x, vertex.inputs[TEXCOORD_LOCATION].y, 0.0f, 0.0f};
}

template <bool Skinned, bool VertexColors, bool Tangents>
void MetallicRoughnessMaterialShaders<Skinned, VertexColors, Tangents>::fragment(
    void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    SurfaceSample surface;
    if (!alphaTestedAlbedo(bindings, fragment, surface.albedo)) {
        fragment.outputs[0] = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    const MetallicRoughnessMaterialStateData& material =
        bindings.block<MetallicRoughnessMaterialStateData>(MATERIAL_SET, MATERIAL_STATE_BINDING);
    const void* albedoSampler = bindings.resource(SAMPLING_SET, ALBEDO_SAMPLER_BINDING);
    const Float2 uv = texcoordOf(fragment);

    surface.position = xyz(fragment.inputs[0]);
    // The eye is the origin of view space, so the negated position points towards it.
    surface.viewDirection = normalize(-surface.position);
    surface.surfaceNormal = normalize(xyz(fragment.inputs[3]));
    surface.normal = surface.surfaceNormal;
    // Input slots 4 and 5 are filled only by a vertex variant with tangents, so this variant has
    // to be paired with one.
    if constexpr (Tangents) {
        const Float3 t = normalize(xyz(fragment.inputs[4]));
        const Float3 b = normalize(xyz(fragment.inputs[5]));
        // The lookup answers ones in this build, which decode to (1, 1, 1): the normal then leans
        // equally along t, b and the surface normal.
        const Float3 m = decodeNormalTexel(sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE1_BINDING),
            bindings.resource(SAMPLING_SET, NORMAL_SAMPLER_BINDING), uv));
        surface.normal = normalize(t * m.x + b * m.y + surface.surfaceNormal * m.z);
    }
    // Back faces are lit as seen from behind. The flip follows the normal mapping, so that the
    // mapped normal turns as a whole.
    if (!isFrontFacing(fragment)) {
        surface.normal = -surface.normal;
        surface.surfaceNormal = -surface.surfaceNormal;
    }
    surface.emission = xyz(material.emission * sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE2_BINDING),
                                                   albedoSampler, uv));
    surface.occlusion = sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE3_BINDING), albedoSampler, uv).x;
    const Float4 s = sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE4_BINDING), albedoSampler, uv);
    // Green scales the roughness and blue the metalness; a factor of 0.5 with a texel of 1 gives
    // 0.5.
    surface.roughness = material.roughnessFactor * s.y;
    surface.metallic = material.metallicFactor * s.z;
    // Stays in pixels; the lighting multiplies it by the inverse screen size to look up the
    // ambient occlusion.
    surface.fragCoord = {fragment.fragCoord.x, fragment.fragCoord.y};
    fragment.outputs[0] = computeForwardLightingWith(bindings, surface);
}

template <bool Skinned, bool VertexColors, bool Tangents>
void MetallicRoughnessMaterialShaders<Skinned, VertexColors, Tangents>::surfaceNormalValueFragment(
    void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    Float4 albedo;
    if (!alphaTestedAlbedo(bindings, fragment, albedo)) {
        fragment.outputs[0] = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    Float3 n = normalize(xyz(fragment.inputs[3]));
    if (!isFrontFacing(fragment))
        n = -n;
    // Packs each component from -1..1 into 0..1: (0, 0, 1) is stored as (0.5, 0.5, 1). A reader
    // has to apply the inverse, times 2 minus 1, as the ambient occlusion shader does with its
    // normals.
    fragment.outputs[0] = withW(addScalar(n * 0.5f, 0.5f), 1.0f);
}

template <bool Skinned, bool VertexColors, bool Tangents>
void MetallicRoughnessMaterialShaders<Skinned, VertexColors, Tangents>::alphaTestingFragment(
    void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    Float4 albedo;
    // Both the answer and the albedo are dropped, since this stage writes no colour.
    alphaTestedAlbedo(bindings, invocationRecord<FragmentInvocation>(invocation), albedo);
}

// The member bodies are visible only in this file, so each combination of the three flags is
// instantiated here; use of a variant without its line would fail to link.
template struct MetallicRoughnessMaterialShaders<true, true, true>;
template struct MetallicRoughnessMaterialShaders<true, true, false>;
template struct MetallicRoughnessMaterialShaders<true, false, true>;
template struct MetallicRoughnessMaterialShaders<true, false, false>;
template struct MetallicRoughnessMaterialShaders<false, true, true>;
template struct MetallicRoughnessMaterialShaders<false, true, false>;
template struct MetallicRoughnessMaterialShaders<false, false, true>;
template struct MetallicRoughnessMaterialShaders<false, false, false>;

} // namespace Brevon::Shaders
