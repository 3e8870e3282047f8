// The state blocks and resources of the forward pipeline's shader signature, as the shaders
// declare them (std140 blocks; the C++ images of the blocks have the same offsets). A shader
// includes this file after its #version line and the include extension; the renderable bank
// (skinning or water) is declared by the shaders that read it.
#include "ForwardShaderInterface.h"

struct LightSourceData {
    vec4 position;
    vec4 intensity;
    vec3 spotDirection;
    float shadowMapLayer;
    float innerCosCutoff;
    float outerCosCutoff;
    float spotExponent;
    float radius;
    vec4 cascadeSplitOffsets;
    vec4 cascadeFrustumPlane;
    mat4 shadowMapTransform;
    mat4 shadowMapTransform2;
    mat4 shadowMapTransform3;
    mat4 shadowMapTransform4;
};

layout(set = SAMPLING_SET, binding = ALBEDO_SAMPLER_BINDING) uniform sampler albedoSampler;
layout(set = SAMPLING_SET, binding = NORMAL_SAMPLER_BINDING) uniform sampler normalSampler;
layout(set = SAMPLING_SET, binding = SHADOW_SAMPLER_BINDING) uniform samplerShadow shadowSampler;
layout(set = SAMPLING_SET, binding = CUBE_MAP_SAMPLER_BINDING) uniform sampler cubeMapSampler;
layout(set = SAMPLING_SET, binding = DEFERRED_SAMPLER_BINDING) uniform sampler deferredSampler;

layout(std140, set = CAMERA_SET, binding = CAMERA_STATE_BINDING) uniform CameraStateData {
    mat4 matrix;
    mat4 inverseMatrix;
    mat4 projectionMatrix;
    mat4 inverseProjectionMatrix;
    vec2 screenSize;
    vec2 inverseScreenSize;
    float currentTime;
    float currentFrameDeltaTime;
    float autoExposureInfluenceFactor;
    float exposure;
    float reserved;
    float fogMode;
    float fogFactor1;
    float fogFactor2;
    vec4 fogColor;
} camera;

layout(std430, set = CAMERA_SET, binding = CAMERA_POST_PROCESSING_BINDING) buffer CameraPostProcessingStateData {
    float currentAverageLuminance;
} postProcessingState;

layout(std140, set = LIGHTING_SET, binding = LIGHTING_STATE_BINDING) uniform GlobalLightingStateData {
    vec4 groundLighting;
    vec4 skyLighting;
    vec2 shadowMapExtent;
    vec2 shadowMapInverseExtent;
    vec3 sunDirection;
    int numberOfLights;
    LightSourceData lightSources[MAXIMUM_LIGHT_COUNT];
} lighting;
layout(set = LIGHTING_SET, binding = SPOT_SHADOW_MAPS_BINDING) uniform texture2DArray spotShadowMaps;
layout(set = LIGHTING_SET, binding = SSAO_TEXTURE_BINDING) uniform texture2D ssaoTexture;

layout(std140, set = OBJECT_SET, binding = OBJECT_STATE_BINDING) uniform ObjectStateData {
    mat4 matrix;
    mat4 inverseMatrix;
    vec4 color;
    uint visible;
    uint reserved;
    uint reserved2;
    uint reserved3;
} object;

layout(std140, set = MATERIAL_SET, binding = MATERIAL_STATE_BINDING) uniform MetallicRoughnessMaterialStateData {
    vec4 emission;
    vec4 albedo;
    float metallicFactor;
    float roughnessFactor;
    float alphaCutoff;
    float reserved;
} material;
#ifdef CUBE_MAP_MATERIAL
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE0_BINDING) uniform textureCube textureCube0;
#else
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE0_BINDING) uniform texture2D texture0;
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE1_BINDING) uniform texture2D texture1;
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE2_BINDING) uniform texture2D texture2;
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE3_BINDING) uniform texture2D texture3;
layout(set = MATERIAL_SET, binding = MATERIAL_TEXTURE4_BINDING) uniform texture2D texture4;
#endif
