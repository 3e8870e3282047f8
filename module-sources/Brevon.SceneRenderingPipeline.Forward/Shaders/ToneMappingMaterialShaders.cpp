/*
 * Turns the rendered scene colour into display colour through an exposure that follows the scene's
 * brightness. One entry point writes log2(1 + luma), another passes its input on through the
 * sampler, and the compute step moves the average stored in the camera's post-processing block
 * towards the value it samples. The four operators read that average back through the shared
 * toneMap, so their exposure depends on what was last written to the block.
 */
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ToneMappingMaterialShaders.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraPostProcessingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ShaderMath.hpp"

namespace Brevon::Shaders::ToneMappingMaterialShaders {
namespace {

using Forward::CameraPostProcessingStateData;
using Forward::CameraStateData;

Float2 texcoordOf(const FragmentInvocation& fragment)
{
    return {fragment.inputs[0].x, fragment.inputs[0].y};
}

Float4 sceneColor(const NativeBindings& bindings, const FragmentInvocation& fragment)
{
    return sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING),
        bindings.resource(SAMPLING_SET, DEFERRED_SAMPLER_BINDING), texcoordOf(fragment));
}

// The adapted average is kept as log2(1 + luma), so exp2 undoes it.
float currentExposureWithAutoExposureTarget(const NativeBindings& bindings, float target)
{
    const CameraStateData& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    const CameraPostProcessingStateData& postProcessing =
        bindings.block<CameraPostProcessingStateData>(CAMERA_SET, CAMERA_POST_PROCESSING_BINDING);
    // A stored 2 gives 4 - 1 = 3. A stored 0 gives 0, which the floor replaces before it becomes
    // the divisor below.
    const float averageLuminance = std::max(std::exp2(postProcessing.currentAverageLuminance) - 1.0f, LUMINANCE_FLOOR);
    const float autoExposure = target / averageLuminance;
    // An influence factor of 0 leaves camera.exposure as it is; 1 multiplies it by the whole
    // target / average ratio.
    return camera.exposure * mix(1.0f, autoExposure, camera.autoExposureInfluenceFactor);
}

template <class Operator>
void toneMap(void* const* const* banks, void* invocation, float target, Operator map)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    const Float4 c = sceneColor(bindings, fragment);
    const Float3 x = xyz(c) * currentExposureWithAutoExposureTarget(bindings, target);
    // Alpha passes through untouched by exposure and operator.
    fragment.outputs[0] = withW(map(x), c.w);
}

} // namespace

void colorToLuminanceConversion(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    const Float4 c = sceneColor(bindings, fragment);
    // Negative channels could bring the sum to -1 or less, where log2(1 + luma) has no finite
    // value; stopping at 0 keeps the output at 0 or above.
    const float luma = std::max(Math::dot(xyz(c), Float3{LUMA_WEIGHTS}), 0.0f);
    fragment.outputs[0] = {std::log2(1.0f + luma), 0.0f, 0.0f, 1.0f};
}

void luminanceDownSample(void* const* const* banks, void* invocation)
{
    const NativeBindings bindings(banks);
    FragmentInvocation& fragment = invocationRecord<FragmentInvocation>(invocation);
    fragment.outputs[0] = sceneColor(bindings, fragment);
}

void cameraAutoExposureStateComputation(void* const* const* banks, void*)
{
    const NativeBindings bindings(banks);
    const CameraStateData& camera = bindings.block<CameraStateData>(CAMERA_SET, CAMERA_STATE_BINDING);
    auto* postProcessing =
        bindings.writableBlock<CameraPostProcessingStateData>(CAMERA_SET, CAMERA_POST_PROCESSING_BINDING);
    if (postProcessing == nullptr)
        return;
    const float scene = sampleTexture(bindings.resource(MATERIAL_SET, MATERIAL_TEXTURE0_BINDING),
        bindings.resource(SAMPLING_SET, ALBEDO_SAMPLER_BINDING), Float2{0.5f, 0.5f})
                            .x;
    const float current = postProcessing->currentAverageLuminance;
    // The step grows with elapsed time, not with the number of frames: from 0 towards a scene
    // value of 1, a delta of 0.1 moves about 0.095 and a delta of 1 about 0.63. Both values are in
    // log2(1 + luma) form, and so are the limits below.
    const float adapted = current + (scene - current) * (1.0f - std::exp(-camera.currentFrameDeltaTime));
    postProcessing->currentAverageLuminance = clamp(adapted, MINIMUM_AVERAGE_LUMINANCE, MAXIMUM_AVERAGE_LUMINANCE);
}

void linear(void* const* const* bindings, void* invocation)
{
    toneMap(bindings, invocation, TONE_MAPPING_TARGET, [](Float3 x) { return x; });
}

void reinhard(void* const* const* bindings, void* invocation)
{
    // x / (1 + x) in each channel: 1 becomes 0.5 and 3 becomes 0.75.
    toneMap(bindings, invocation, TONE_MAPPING_TARGET, [](Float3 x) { return divide(x, addScalar(x, 1.0f)); });
}

void exponential(void* const* const* bindings, void* invocation)
{
    // 1 - exp(-x) in each channel: 0 stays 0 and 1 becomes about 0.63.
    toneMap(bindings, invocation, EXPONENTIAL_TONE_MAPPING_TARGET, [](Float3 x) { return addScalar(-exp(-x), 1.0f); });
}

void filmic(void* const* const* bindings, void* invocation)
{
    toneMap(bindings, invocation, TONE_MAPPING_TARGET, [](Float3 x) {
        // The curve is x(2.51x + 0.03) / (x(2.43x + 0.59) + 0.14), so 1 becomes 2.54 / 3.16, about
        // 0.80. For large x it tends to 2.51 / 2.43, slightly above 1, hence the clamp; the 0.14
        // keeps the divisor above zero at black.
        const Float3 numerator = x * addScalar(x * 2.51f, 0.03f);
        const Float3 denominator = addScalar(x * addScalar(x * 2.43f, 0.59f), 0.14f);
        return clamp(divide(numerator, denominator), 0.0f, 1.0f);
    });
}

} // namespace Brevon::Shaders::ToneMappingMaterialShaders
