/*
 * Animates a water plane as a sum of sine waves and lights it. The vertex stage lifts each vertex
 * by the summed height and hands on its undisplaced plane coordinates. The fragment stage
 * evaluates the same waves at those coordinates for the slopes, builds a normal from them, bends
 * it by the normal map and passes the finished surface to the forward lighting. Both stages must
 * use the same wave block and time, or the shading would not fit the shape.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/WaterMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardLighting.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"
#include "Brevon.Runtime.Core/ObjectStateData.hpp"

namespace Brevon::Shaders::WaterMaterialShaders {
namespace {

using Forward::CameraStateData;
using Runtime::MetallicRoughnessMaterialStateData;
using Runtime::ObjectStateData;
using Runtime::WaterDeformationState;

float lengthOf(Float2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

// Each harmonic adds A sin(kappa d + omega t), where d is a distance along the wave and dd is the
// gradient of d over the plane. The chain rule then gives the slopes as dd times A kappa
// cos(phase), so height and slopes come from one phase.
Float3 evaluateWavesAt(const WaterDeformationState& state, Float2 surfacePosition, float time)
{
    Float3 sum{0.0f, 0.0f, 0.0f};
    for (const Runtime::WaterDeformationStateHarmonic& harmonic : state.harmonics) {
        float d;
        Float2 dd;
        if (harmonic.isRadial != 0) {
            const Float2 offset = surfacePosition - harmonic.centerOrDirection;
            d = lengthOf(offset);
            // Away from the centre this is the unit vector pointing outwards: an offset of (3, 4)
            // has d = 5 and gives (0.6, 0.8). At the centre the offset is zero, and the minimum
            // distance prevents 0 / 0.
            dd = offset / std::max(d, WATER_MINIMUM_RADIAL_DISTANCE);
        } else {
            d = surfacePosition.x * harmonic.centerOrDirection.x + surfacePosition.y * harmonic.centerOrDirection.y;
            // The gradient of a dot product is the direction itself, whatever its length, so the
            // slopes match the height without normalising.
            dd = harmonic.centerOrDirection;
        }
        const float omega = TWO_PI * harmonic.frequency;
        // Waves of all frequencies share one speed, so the wavelength is speed / frequency:
        // doubling the frequency halves it.
        const float kappa = omega / WATER_PROPAGATION_SPEED;
        const float phase = kappa * d + omega * time;
        sum.x += harmonic.amplitude * std::sin(phase);
        const Float2 derivative = dd * (harmonic.amplitude * kappa * std::cos(phase));
        sum.y += derivative.x;
        sum.z += derivative.y;
    }
    return sum;
}

void vertex(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    VertexInvocation& vertex = invocationRecord<VertexInvocation>(invocation);
    const auto& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const auto& object = bindings.block<ObjectStateData>(OBJECT_SET, OBJECT_STATE_BINDING);
    const auto& material = bindings.block<MetallicRoughnessMaterialStateData>(MATERIAL_SET, MATERIAL_STATE_BINDING);
    const auto& waves = bindings.block<WaterDeformationState>(RENDERABLE_SET, RENDERABLE_STATE_BINDING);

    const Float3 position = xyz(vertex.inputs[POSITION_LOCATION]);
    const Float2 sp{position.x, position.z};
    const float height = evaluateWavesAt(waves, sp, camera.currentTime).x;
    // The height is added along the object's own y axis before the object matrix, so that matrix
    // also scales and turns the waves.
    const Float4 world = object.matrix * withW(position + Float3{0.0f, height, 0.0f}, 1.0f);
    const Float4 view = camera.inverseMatrix * world;
    vertex.position = camera.projectionMatrix * view;
    vertex.outputs[0] = withW(xyz(view), 0.0f);
    vertex.outputs[1] = {vertex.inputs[TEXCOORD_LOCATION].x, vertex.inputs[TEXCOORD_LOCATION].y, 0.0f, 0.0f};
    vertex.outputs[2] = material.albedo * object.color;
    // The plane coordinates from before displacement and the object matrix; the fragment stage
    // needs exactly these to evaluate the waves at the same point.
    vertex.outputs[3] = {sp.x, sp.y, 0.0f, 0.0f};
}

void fragment(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    const auto& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const auto& material = bindings.block<MetallicRoughnessMaterialStateData>(MATERIAL_SET, MATERIAL_STATE_BINDING);
    const auto& waves = bindings.block<WaterDeformationState>(RENDERABLE_SET, RENDERABLE_STATE_BINDING);
    const void* albedoSampler = bindings.resource(SAMPLING_SET, ALBEDO_SAMPLER_BINDING);
    const Float2 uv{fragment.inputs[1].x, fragment.inputs[1].y};

    SurfaceSample surface;
    surface.position = xyz(fragment.inputs[0]);
    // In view space the eye is the origin, so the negated position points towards it.
    surface.viewDirection = normalize(-surface.position);
    const Float3 m = decodeNormalTexel(sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE1_BINDING),
        bindings.resource(SAMPLING_SET, NORMAL_SAMPLER_BINDING), uv));
    const Float3 wave = evaluateWavesAt(waves, {fragment.inputs[3].x, fragment.inputs[3].y}, camera.currentTime);
    // The normal of a height field y = h(x, z) is (-dh/dx, 1, -dh/dz): a slope of 1 along x tilts
    // it to (-0.71, 0.71, 0).
    const Float3 n0 = normalize(Float3{-wave.y, 1.0f, -wave.z});
    const Float3 t = Math::cross(Float3{0.0f, 0.0f, -1.0f}, n0);
    // On flat water n0 is (0, 1, 0), which makes t (1, 0, 0) and b (0, 0, 1); a decoded texel of
    // (0, 0, 1) then leaves n0 unchanged.
    const Float3 b = -Math::cross(n0, t);
    Float3 n = normalize(t * m.x + b * m.y + n0 * m.z);
    // The transpose undoes the rotation of a camera matrix without scale, and w = 0 with xyz keeps
    // its translation out of the result.
    n = xyz(transpose(camera.matrix) * withW(n, 0.0f));
    // Bit 0 marks a front face; seen from behind, the normal is turned to the viewer's side.
    if ((fragment.frontFacing & 1) == 0)
        n = -n;
    surface.normal = n;
    surface.surfaceNormal = n;
    surface.albedo = fragment.inputs[2] *
                     sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING), albedoSampler, uv);
    surface.emission = xyz(material.emission * sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE2_BINDING),
                                                   albedoSampler, uv));
    const Float4 o = sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE3_BINDING), albedoSampler, uv);
    // One texture packs three values: red is occlusion, used as it is, while green and blue scale
    // the material's roughness and metallic factors.
    surface.occlusion = o.x;
    surface.roughness = material.roughnessFactor * o.y;
    surface.metallic = material.metallicFactor * o.z;
    surface.fragCoord = {fragment.fragCoord.x, fragment.fragCoord.y};
    fragment.outputs[0] = computeForwardLightingWith(bindings, surface);
}

} // namespace Brevon::Shaders::WaterMaterialShaders
