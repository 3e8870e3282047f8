/*
 * Computes screen-space ambient occlusion for a fragment and blurs it. The main stage rebuilds the
 * eye-space position from the stored depth, turns a fixed set of directions about the surface
 * normal by a per-pixel random angle and averages the depth tests of the points they lead to. The
 * two blur stages share one function and differ only in axis, so that running one on the other's
 * result blurs in both directions.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/SSAOComputationMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ShaderMath.hpp"

#include <cstdint>

namespace Brevon::Shaders::SSAOComputationMaterialShaders {
namespace {

using Forward::CameraStateData;

constexpr Float3 kernel[SSAO_KERNEL_SIZE] = {{SSAO_KERNEL_0}, {SSAO_KERNEL_1}, {SSAO_KERNEL_2}, {SSAO_KERNEL_3},
    {SSAO_KERNEL_4}, {SSAO_KERNEL_5}, {SSAO_KERNEL_6}, {SSAO_KERNEL_7}};

// Each step can be undone modulo 2^32 (xor with a shift, multiplication by an odd number), so
// different inputs give different hashes; 0 stays 0.
std::uint32_t randomNoiseHash(std::uint32_t x)
{
    x = x ^ (x >> 16);
    x = x * NOISE_HASH_MULTIPLIER_1;
    x = x ^ (x >> 15);
    x = x * NOISE_HASH_MULTIPLIER_2;
    x = x ^ (x >> 16);
    return x;
}

// GLSL's uint(f) for f = floor(...) of a coordinate; out of range (undefined there) gives 0 or the
// largest value instead of undefined behaviour.
std::uint32_t toUnsigned(float f)
{
    // The negated form also catches NaN, which would otherwise reach the cast.
    if (!(f > 0.0f))
        return 0;
    if (f >= 4294967296.0f)
        return 0xffffffffu;
    return static_cast<std::uint32_t>(f);
}

float randomNoise(Float2 position)
{
    const std::uint32_t ix = toUnsigned(std::floor(position.x));
    const std::uint32_t iy = toUnsigned(std::floor(position.y));
    // Unequal weights keep the pixels (x, y) and (y, x) from sharing a value as a rule.
    const std::uint32_t h = randomNoiseHash(ix) * NOISE_HASH_X_WEIGHT + randomNoiseHash(iy) * NOISE_HASH_Y_WEIGHT;
    // The result lies in 0..1 with 1 included, because the largest hashes round up to 2^32 as
    // floats.
    return static_cast<float>(randomNoiseHash(h)) / 4294967296.0f;
}

Float3 unitAxis(int axis)
{
    return {axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
}

// Builds an orthonormal basis around the unit vector n by Gram-Schmidt. It starts from the two
// axes other than that of n's largest component; neither can be parallel to n, so no zero vector
// is normalised. For n = (0, 0, 1), axis is 2, u1 is x and u2 is y, and the result is the
// identity.
Float3x3 computeTBNForNormal(Float3 n)
{
    const float a[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    int axis = 0;
    if (a[1] > a[0])
        axis = 1;
    if (a[2] > a[axis])
        axis = 2;
    const Float3 u1 = unitAxis((axis + 1) % 3);
    const Float3 u2 = unitAxis((axis + 2) % 3);
    const Float3 tangent = normalize(u1 - n * Math::dot(n, u1));
    const Float3 bitangent = normalize(u2 - n * Math::dot(n, u2) - tangent * Math::dot(tangent, u2));
    return {tangent, bitangent, n};
}

// What the tests of all kernel directions share. The camera is held by reference, so a lookup must
// not outlive the bound block.
struct DepthLookup {
    const CameraStateData& camera;
    const void* depthTexture;
    const void* sampler;
    float ySign; // of v against the y of device coordinates

    float sampleAmbientOcclusionAt(Float3 position, float depth) const
    {
        const Float4 p = camera.projectionMatrix * withW(position, 1.0f);
        // After the division by w, q.z is in the same device space as the stored depth and can be
        // compared with it.
        const Float3 q = xyz(p) / p.w;
        const Float2 uv{q.x * 0.5f + 0.5f, q.y * ySign * 0.5f + 0.5f};
        const float storedDepth = sampleTexture(depthTexture, sampler, uv).x;
        const float threshold = std::fabs(depth - q.z) * SSAO_RANGE_FACTOR;
        // Fades out hits on surfaces far from the point in depth: full effect up to the threshold,
        // none from twice the threshold on. With depth 0.50 and q.z 0.49 the threshold is 0.1, and
        // a stored depth of 0.64, 0.15 away, counts half.
        const float attenuation = 1.0f - smoothstep(threshold, 2.0f * threshold, std::fabs(storedDepth - q.z));
        // Counts 1 when the stored depth exceeds the point's by at least the epsilon, which keeps
        // rounding noise on the same surface from counting.
        const float occluded = storedDepth - SSAO_DEPTH_EPSILON < q.z ? 0.0f : 1.0f;
        return occluded * attenuation;
    }
};

Float2 texcoordOf(const FragmentInvocation& fragment)
{
    return {fragment.inputs[0].x, fragment.inputs[0].y};
}

void blur(void* const* const* banks, void* invocation, bool horizontal)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    const void* texture0 = bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING);
    const void* sampler = bindings.resource(SAMPLING_SET, DEFERRED_SAMPLER_BINDING);
    const Float2 size = textureSize(texture0);
    // The taps lie 2.5 texels apart, 0.0025 at a width of 1000. In this build textureSize answers
    // 0 and the step is infinite, but the lookups ignore their coordinate.
    const Float2 step{SSAO_BLUR_STEP / size.x, SSAO_BLUR_STEP / size.y};
    const Float2 axis = horizontal ? Float2{step.x, 0.0f} : Float2{0.0f, step.y};
    const Float2 uv = texcoordOf(fragment);
    // The binomial weights 1, 4, 6, 4, 1 add up to 16, and 0.0625 divides by that, so an even area
    // keeps its value.
    const float value =
        (sampleTexture(texture0, sampler, uv - axis * 2.0f).x + 4.0f * sampleTexture(texture0, sampler, uv - axis).x +
            6.0f * sampleTexture(texture0, sampler, uv).x + 4.0f * sampleTexture(texture0, sampler, uv + axis).x +
            sampleTexture(texture0, sampler, uv + axis * 2.0f).x) *
        0.0625f;
    fragment.outputs[0] = {value, value, value, value};
}

} // namespace

void ssaoComputation(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    const CameraStateData& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    // The screen triangle's second interpolant; 0 where none is given reads as 1.
    const float ySign = fragment.inputs[1].x < 0.0f ? -1.0f : 1.0f;
    const DepthLookup lookup{camera, bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING),
        bindings.resource(SAMPLING_SET, DEFERRED_SAMPLER_BINDING), ySign};
    const void* normals = bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE1_BINDING);

    const Float2 uv = texcoordOf(fragment);
    const float depth = sampleTexture(lookup.depthTexture, lookup.sampler, uv).x;
    // Undoes the projection: uv goes back from 0..1 to -1..1, with y turned by the same sign that
    // the lookup applies, and the division by e.w follows.
    const Float4 e =
        camera.inverseProjectionMatrix * Float4{uv.x * 2.0f - 1.0f, (uv.y * 2.0f - 1.0f) * ySign, depth, 1.0f};
    const Float3 eyePosition = xyz(e) / e.w;
    const Float3 n = normalize(addScalar(xyz(sampleTexture(normals, lookup.sampler, uv)) * 2.0f, -1.0f));

    // Noise 0.75 gives s = 0.5 and c = 0.866, a turn of 30 degrees. As c is never negative, the
    // angles run from -90 to 90 degrees.
    const float s = 2.0f * randomNoise(uv * SSAO_NOISE_SCALE) - 1.0f;
    const float c = std::sqrt(1.0f - s * s);
    const Float3x3 rotation{{c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f}};
    // The rotation acts first, about the tangent-space z axis, and the basis then carries z onto
    // the normal; the other order would turn the directions about the view axis.
    const Float3x3 m = computeTBNForNormal(n) * rotation;

    float sum = 0.0f;
    for (const Float3& direction : kernel)
        sum += lookup.sampleAmbientOcclusionAt(eyePosition + m * (direction * SSAO_SAMPLE_RADIUS), depth);
    // 1 means fully open: a sum of 2 over the 8 directions gives 0.75.
    const float value = 1.0f - sum / float(SSAO_KERNEL_SIZE);
    fragment.outputs[0] = {value, value, value, value};
}

void ssaoHorizontalBlur(void* const* const* bindings, void* invocation)
{
    blur(bindings, invocation, true);
}

void ssaoVerticalBlur(void* const* const* bindings, void* invocation)
{
    blur(bindings, invocation, false);
}

} // namespace Brevon::Shaders::SSAOComputationMaterialShaders
