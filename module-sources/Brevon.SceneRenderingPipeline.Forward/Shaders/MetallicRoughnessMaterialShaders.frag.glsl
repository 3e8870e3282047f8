// The fragment shaders of metallic-roughness surfaces, one entry point per build: LIT (with
// NORMAL_MAPPED 1 in the tangent build), SURFACE_NORMAL_VALUE (the normal pre-pass) or
// ALPHA_TESTING (shadow maps of alpha-tested materials).
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"
#include "ForwardLighting.glsl"

layout(location = 0) in vec3 viewPosition;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 viewNormal;
#if NORMAL_MAPPED
layout(location = 4) in vec3 viewTangent;
layout(location = 5) in vec3 viewBitangent;
#endif

#ifndef ALPHA_TESTING
layout(location = 0) out vec4 color0;
#endif

vec4 alphaTestedAlbedo()
{
    vec4 albedo = color * texture(sampler2D(texture0, albedoSampler), texcoord);
    if (albedo.a < material.alphaCutoff)
        discard;
    return albedo;
}

void main()
{
    vec4 albedo = alphaTestedAlbedo();
#if defined(SURFACE_NORMAL_VALUE)
    vec3 N = normalize(viewNormal);
    if (!gl_FrontFacing)
        N = -N;
    color0 = vec4(N * 0.5f + 0.5f, 1.0f);
#elif defined(LIT)
    vec3 P = viewPosition;
    vec3 V = normalize(-P);
    vec3 SN = normalize(viewNormal);
    vec3 N = SN;
#if NORMAL_MAPPED
    vec3 t = normalize(viewTangent);
    vec3 b = normalize(viewBitangent);
    vec3 m = decodeNormalTexel(texture(sampler2D(texture1, normalSampler), texcoord));
    N = normalize(t * m.x + b * m.y + SN * m.z);
#endif
    if (!gl_FrontFacing) {
        N = -N;
        SN = -SN;
    }
    vec3 emission = (material.emission * texture(sampler2D(texture2, albedoSampler), texcoord)).rgb;
    float occlusion = texture(sampler2D(texture3, albedoSampler), texcoord).r;
    vec4 s = texture(sampler2D(texture4, albedoSampler), texcoord);
    float roughness = material.roughnessFactor * s.g;
    float metallic = material.metallicFactor * s.b;
    color0 = computeForwardLightingWith(P, V, N, SN, albedo, emission, occlusion, roughness, metallic, gl_FragCoord.xy);
#endif
}
