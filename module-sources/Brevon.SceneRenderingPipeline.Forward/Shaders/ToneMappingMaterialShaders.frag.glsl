// The exposure passes of the HDR image (texture0): the conversion to log luminance and its
// down-sampling chain, and the four tone-mapping operators of the final pass. One entry point
// per build: COLOR_TO_LUMINANCE, LUMINANCE_DOWN_SAMPLE, or OPERATOR set to 0 (linear),
// 1 (reinhard), 2 (exponential) or 3 (filmic).
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"

layout(location = 0) in vec2 texcoord;
layout(location = 0) out vec4 color0;

#if defined(COLOR_TO_LUMINANCE)
void main()
{
    vec4 c = texture(sampler2D(texture0, deferredSampler), texcoord);
    float luma = max(dot(c.rgb, vec3(LUMA_WEIGHTS)), 0.0f);
    color0 = vec4(log2(1.0f + luma), 0.0f, 0.0f, 1.0f);
}
#elif defined(LUMINANCE_DOWN_SAMPLE)
// A bilinear lookup at a texel centre of the half-size level averages 2 x 2 source texels.
void main()
{
    color0 = texture(sampler2D(texture0, deferredSampler), texcoord);
}
#else
// The adapted average is kept as log2(1 + luma), so exp2 undoes it.
float currentExposureWithAutoExposureTarget(float target)
{
    float averageLuminance = max(exp2(postProcessingState.currentAverageLuminance) - 1.0f, LUMINANCE_FLOOR);
    float autoExposure = target / averageLuminance;
    return camera.exposure * mix(1.0f, autoExposure, camera.autoExposureInfluenceFactor);
}

void main()
{
    vec4 c = texture(sampler2D(texture0, deferredSampler), texcoord);
#if OPERATOR == 0
    vec3 x = c.rgb * currentExposureWithAutoExposureTarget(TONE_MAPPING_TARGET);
    vec3 mapped = x;
#elif OPERATOR == 1
    vec3 x = c.rgb * currentExposureWithAutoExposureTarget(TONE_MAPPING_TARGET);
    vec3 mapped = x / (x + 1.0f);
#elif OPERATOR == 2
    vec3 x = c.rgb * currentExposureWithAutoExposureTarget(EXPONENTIAL_TONE_MAPPING_TARGET);
    vec3 mapped = 1.0f - exp(-x);
#else
    vec3 x = c.rgb * currentExposureWithAutoExposureTarget(TONE_MAPPING_TARGET);
    vec3 mapped = clamp(x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
#endif
    color0 = vec4(mapped, c.a);
}
#endif
