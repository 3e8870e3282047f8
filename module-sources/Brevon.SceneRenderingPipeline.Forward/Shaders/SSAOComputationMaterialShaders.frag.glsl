// Screen-space ambient occlusion from the normal pre-pass (depth in texture0, surface normals
// in texture1) and its separable blur. One entry point per build: SSAO_COMPUTATION,
// HORIZONTAL_BLUR or VERTICAL_BLUR.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"

layout(location = 0) in vec2 texcoord;
layout(location = 0) out vec4 color0;

#ifdef SSAO_COMPUTATION
// Which way v runs against the y of device coordinates (-1 on devices whose origins differ):
// positions are rebuilt from texture coordinates and projected back into them.
layout(location = 1) flat in float textureYSign;

const vec3 kernel[SSAO_KERNEL_SIZE] = vec3[](vec3(SSAO_KERNEL_0), vec3(SSAO_KERNEL_1), vec3(SSAO_KERNEL_2),
    vec3(SSAO_KERNEL_3), vec3(SSAO_KERNEL_4), vec3(SSAO_KERNEL_5), vec3(SSAO_KERNEL_6), vec3(SSAO_KERNEL_7));

uint randomNoiseHash(uint x)
{
    x = x ^ (x >> 16);
    x = x * NOISE_HASH_MULTIPLIER_1;
    x = x ^ (x >> 15);
    x = x * NOISE_HASH_MULTIPLIER_2;
    x = x ^ (x >> 16);
    return x;
}

float randomNoise(vec2 position)
{
    uvec2 i = uvec2(floor(position));
    uint h = randomNoiseHash(i.x) * NOISE_HASH_X_WEIGHT + randomNoiseHash(i.y) * NOISE_HASH_Y_WEIGHT;
    return float(randomNoiseHash(h)) / 4294967296.0f;
}

vec3 unitAxis(int axis)
{
    return vec3(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
}

// An orthonormal basis around the normal, built from the two axes after its largest component.
mat3 computeTBNForNormal(vec3 n)
{
    vec3 a = abs(n);
    int axis = 0;
    if (a.y > a.x)
        axis = 1;
    if (a.z > a[axis])
        axis = 2;
    vec3 u1 = unitAxis((axis + 1) % 3);
    vec3 u2 = unitAxis((axis + 2) % 3);
    vec3 tangent = normalize(u1 - n * dot(n, u1));
    vec3 bitangent = normalize(u2 - n * dot(n, u2) - tangent * dot(tangent, u2));
    return mat3(tangent, bitangent, n);
}

// 1 when the stored depth at the sample's screen position lies in front of it (the depth is
// reversed: larger is nearer), faded out where the two depths are far apart.
float sampleAmbientOcclusionAt(vec3 position, float depth, float ySign)
{
    vec4 p = camera.projectionMatrix * vec4(position, 1.0f);
    vec3 q = p.xyz / p.w;
    vec2 uv = vec2(q.x * 0.5f + 0.5f, q.y * ySign * 0.5f + 0.5f);
    float storedDepth = textureLod(sampler2D(texture0, deferredSampler), uv, 0.0f).r;
    float threshold = abs(depth - q.z) * SSAO_RANGE_FACTOR;
    float attenuation = 1.0f - smoothstep(threshold, 2.0f * threshold, abs(storedDepth - q.z));
    float occluded = storedDepth - SSAO_DEPTH_EPSILON < q.z ? 0.0f : 1.0f;
    return occluded * attenuation;
}

void main()
{
    vec2 uv = texcoord;
    float ySign = textureYSign < 0.0f ? -1.0f : 1.0f;
    float depth = textureLod(sampler2D(texture0, deferredSampler), uv, 0.0f).r;
    vec4 e = camera.inverseProjectionMatrix * vec4(uv.x * 2.0f - 1.0f, (uv.y * 2.0f - 1.0f) * ySign, depth, 1.0f);
    vec3 eyePosition = e.xyz / e.w;
    vec3 n = normalize(textureLod(sampler2D(texture1, deferredSampler), uv, 0.0f).xyz * 2.0f - 1.0f);

    float s = 2.0f * randomNoise(uv * SSAO_NOISE_SCALE) - 1.0f;
    float c = sqrt(1.0f - s * s);
    mat3 rotation = mat3(vec3(c, s, 0.0f), vec3(-s, c, 0.0f), vec3(0.0f, 0.0f, 1.0f));
    mat3 m = computeTBNForNormal(n) * rotation;

    float sum = 0.0f;
    for (int i = 0; i < SSAO_KERNEL_SIZE; ++i)
        sum += sampleAmbientOcclusionAt(eyePosition + m * (kernel[i] * SSAO_SAMPLE_RADIUS), depth, ySign);
    float value = 1.0f - sum / float(SSAO_KERNEL_SIZE);
    color0 = vec4(value, value, value, value);
}
#else
// The 1 4 6 4 1 binomial filter along one axis, taps 2.5 texels apart.
void main()
{
    vec2 step = vec2(SSAO_BLUR_STEP) / vec2(textureSize(sampler2D(texture0, deferredSampler), 0));
#ifdef HORIZONTAL_BLUR
    vec2 axis = vec2(step.x, 0.0f);
#else
    vec2 axis = vec2(0.0f, step.y);
#endif
    float value = (textureLod(sampler2D(texture0, deferredSampler), texcoord - 2.0f * axis, 0.0f).r +
                      4.0f * textureLod(sampler2D(texture0, deferredSampler), texcoord - axis, 0.0f).r +
                      6.0f * textureLod(sampler2D(texture0, deferredSampler), texcoord, 0.0f).r +
                      4.0f * textureLod(sampler2D(texture0, deferredSampler), texcoord + axis, 0.0f).r +
                      textureLod(sampler2D(texture0, deferredSampler), texcoord + 2.0f * axis, 0.0f).r) *
                  0.0625f;
    color0 = vec4(value, value, value, value);
}
#endif
