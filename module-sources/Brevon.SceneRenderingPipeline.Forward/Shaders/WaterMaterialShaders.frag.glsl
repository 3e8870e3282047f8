// The water surface's colour: the waves' normal, perturbed by the normal map, lit like a
// metallic-roughness surface with a packed occlusion-roughness-metallic texture.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"
#include "ForwardLighting.glsl"
#include "WaterWaves.glsl"

layout(location = 0) in vec3 viewPosition;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 surfacePosition;
layout(location = 0) out vec4 color0;

void main()
{
    vec3 P = viewPosition;
    vec3 V = normalize(-P);
    vec3 m = decodeNormalTexel(texture(sampler2D(texture1, normalSampler), texcoord));
    vec3 waves = evaluateWavesAt(surfacePosition, camera.currentTime);
    vec3 N0 = normalize(vec3(-waves.y, 1.0f, -waves.z));
    vec3 T = cross(vec3(0.0f, 0.0f, -1.0f), N0);
    vec3 B = -cross(N0, T);
    vec3 N = normalize(T * m.x + B * m.y + N0 * m.z);
    N = (transpose(camera.matrix) * vec4(N, 0.0f)).xyz;
    if (!gl_FrontFacing)
        N = -N;
    vec4 albedo = color * texture(sampler2D(texture0, albedoSampler), texcoord);
    vec3 emission = (material.emission * texture(sampler2D(texture2, albedoSampler), texcoord)).rgb;
    vec4 o = texture(sampler2D(texture3, albedoSampler), texcoord);
    float roughness = material.roughnessFactor * o.g;
    float metallic = material.metallicFactor * o.b;
    color0 = computeForwardLightingWith(P, V, N, N, albedo, emission, o.r, roughness, metallic, gl_FragCoord.xy);
}
