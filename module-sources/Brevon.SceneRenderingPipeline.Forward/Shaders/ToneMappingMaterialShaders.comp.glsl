// Auto exposure: moves the camera's adapted average log luminance towards the scene's, read
// from the 1 x 1 end of the luminance chain (texture0), by 1 - e^-dt of the difference.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"

layout(local_size_x = 1, local_size_y = 1, local_size_z = 1) in;

void main()
{
    float scene = textureLod(sampler2D(texture0, albedoSampler), vec2(0.5f, 0.5f), 0.0f).r;
    float current = postProcessingState.currentAverageLuminance;
    float adapted = current + (scene - current) * (1.0f - exp(-camera.currentFrameDeltaTime));
    postProcessingState.currentAverageLuminance = clamp(adapted, MINIMUM_AVERAGE_LUMINANCE, MAXIMUM_AVERAGE_LUMINANCE);
}
