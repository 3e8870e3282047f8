// The GLSL program of the immediate renderer. Its blocks are the CPU images of
// ImmediateStateBlocks.hpp; the vertex inputs are the ImmediateVertex attributes.
#include "Common/ImmediateShaderLibrary.hpp"

namespace OrixCommon {
namespace {

// The defines in front of the text take lines 1 and 2 in the messages of a failed compile.
constexpr std::string_view program = R"(
#line 3
#define MAX_NUMBER_OF_BONES 128

const uint FogMode_None = 0u;
const uint FogMode_Linear = 1u;
const uint FogMode_Exponential = 2u;
const uint FogMode_ExponentialSquared = 3u;

#ifdef FLAT_SHADING
#define OPT_FLAT flat
#else
#define OPT_FLAT
#endif

#if !defined(BUILD_VERTEX_SHADER) && !defined(BUILD_FRAGMENT_SHADER)
#error BUILD_VERTEX_SHADER or BUILD_FRAGMENT_SHADER must be defined.
#endif

struct LightState {
    vec4 ambientColor;
    vec4 diffuseColor;
    vec4 specularColor;
    vec4 position;
    vec3 spotDirection;
    float spotCosCutoff;
    float spotExponent;
    float constantAttenuation;
    float linearAttenuation;
    float quadraticAttenuation;
};

struct FogState {
    uint mode;
    float startDistance;
    float endDistance;
    float density;
    vec4 color;
};

layout(set = 0, binding = 0) uniform sampler Sampler0;

#ifdef LIGHTING_ENABLED
layout(set = 1, binding = 0, std140) uniform LightingStateBlock {
    vec4 ambientLighting;
    uint enabledLightMask;
    uint padding1;
    uint padding2;
    uint padding3;
    LightState lights[8];
} LightingState;
#endif

layout(set = 2, binding = 0, std140) uniform ExtraRenderingStateBlock {
    vec4 userClipPlane;
    FogState fogState;
} ExtraRenderingState;

layout(set = 3, binding = 0, std140) uniform MaterialStateBlock {
    vec4 emission;
    vec4 ambient;
    vec4 diffuse;
    vec4 specular;
    float shininess;
    uint padding1;
    uint padding2;
    uint padding3;
} MaterialState;

layout(set = 4, binding = 0, std140) uniform TransformationStateBlock {
    mat4 projectionMatrix;
    mat4 modelViewMatrix;
    mat4 inverseModelViewMatrix;
    mat4 textureMatrix;
} TransformationState;

#ifdef SKINNING_ENABLED
layout(set = 5, binding = 0, std140) uniform SkinningStateBlock {
    mat4 boneMatrices[MAX_NUMBER_OF_BONES];
} SkinningState;
#endif

layout(set = 6, binding = 0) uniform texture2D Texture0;

#ifdef BUILD_VERTEX_SHADER

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec3 inNormal;
layout(location = 3) in vec2 inTexcoord;
#ifdef SKINNING_ENABLED
layout(location = 5) in vec4 inBoneIndices;
layout(location = 6) in vec4 inBoneWeights;
#endif

layout(location = 0) OPT_FLAT out vec4 outColor;
layout(location = 1) out vec4 outTexcoord;
layout(location = 3) out vec4 outPosition;
layout(location = 4) out vec3 outNormal;

out gl_PerVertex {
    vec4 gl_Position;
    float gl_ClipDistance[1];
};

#ifdef LIGHTING_ENABLED
// P: the eye-space position, V: the unit vector towards the eye, N: the eye-space normal.
// What depends on the vertex is chosen with selects, not branches: lavapipe's uniform inlining
// writes past its table when a branch condition reads a stage's fourth uniform block, and the
// transformations are that block here.
vec4 lightContribution(LightState light, vec3 P, vec3 V, vec3 N)
{
    vec4 colour = MaterialState.ambient * light.ambientColor;
    vec3 lightVector = light.position.xyz - P * light.position.w;
    vec3 L = normalize(lightVector);
    float NdotL = max(dot(N, L), 0.0);

    float spot = 1.0;
    if (light.spotCosCutoff > -0.5) {
        // The angle between the spot axis and the way from the light to the vertex.
        float cosine = dot(-L, normalize(light.spotDirection));
        float spotPower = pow(max(cosine, 0.0), light.spotExponent);
        spot = cosine < light.spotCosCutoff ? 0.0 : spotPower;
    }

    // Unlit when NdotL or spot is 0; the select keeps a zero denominator out as well.
    float d = length(lightVector);
    float attenuated =
        spot / (light.constantAttenuation + d * (light.linearAttenuation + d * light.quadraticAttenuation));
    float attenuation = min(NdotL, spot) > 0.0 ? attenuated : 0.0;
    colour += attenuation * NdotL * MaterialState.diffuse * light.diffuseColor;
    vec3 H = normalize(V + L);
    float NdotH = max(dot(N, H), 0.0);
    float highlightPower = pow(NdotH, MaterialState.shininess);
    float highlight = NdotH > 0.0 ? highlightPower : 0.0;
    colour += attenuation * highlight * MaterialState.specular * light.specularColor;
    return colour;
}

vec4 computeLighting(vec3 P, vec3 V, vec3 N)
{
    vec4 colour = MaterialState.emission + MaterialState.ambient * LightingState.ambientLighting;
    uint mask = LightingState.enabledLightMask;
    for (int i = 0; i < 8 && mask != 0u; ++i, mask >>= 1) {
        if ((mask & 1u) != 0u)
            colour += lightContribution(LightingState.lights[i], P, V, N);
    }
    return clamp(colour, 0.0, 1.0) * MaterialState.diffuse.a;
}
#endif

void main()
{
#ifdef SKINNING_ENABLED
    // Indices outside the bone array read its last bone.
    ivec4 bones = clamp(ivec4(inBoneIndices), 0, MAX_NUMBER_OF_BONES - 1);
    vec3 modelPosition = vec3(0.0);
    vec3 modelNormal = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        mat4 bone = SkinningState.boneMatrices[bones[k]];
        modelPosition += (bone * vec4(inPosition, 1.0)).xyz * inBoneWeights[k];
        modelNormal += (bone * vec4(inNormal, 0.0)).xyz * inBoneWeights[k];
    }
#else
    vec3 modelPosition = inPosition;
    vec3 modelNormal = inNormal;
#endif

    vec4 viewPosition = TransformationState.modelViewMatrix * vec4(modelPosition, 1.0);
    vec3 viewNormal = (TransformationState.modelViewMatrix * vec4(modelNormal, 0.0)).xyz;
#if defined(LIGHTING_ENABLED) && defined(PER_VERTEX_LIGHTING)
    outColor = computeLighting(viewPosition.xyz, normalize(-viewPosition.xyz), viewNormal);
#else
    outColor = inColor;
#endif
    outTexcoord = TransformationState.textureMatrix * vec4(inTexcoord, 0.0, 1.0);
    outPosition = viewPosition;
    outNormal = viewNormal;
    gl_ClipDistance[0] = dot(ExtraRenderingState.userClipPlane, viewPosition);
    gl_Position = TransformationState.projectionMatrix * viewPosition;
}

#endif

#ifdef BUILD_FRAGMENT_SHADER

layout(location = 0) OPT_FLAT in vec4 inColor;
layout(location = 1) in vec4 inTexcoord;
layout(location = 3) in vec4 inPosition;
layout(location = 4) in vec3 inNormal;

layout(location = 0) out vec4 outFragmentColor;

float fogFactor(FogState fog, float d)
{
    if (fog.mode == FogMode_Linear) {
        // Equal distances make the fog a wall at that distance.
        if (fog.endDistance == fog.startDistance)
            return d < fog.endDistance ? 1.0 : 0.0;
        return clamp((fog.endDistance - d) / (fog.endDistance - fog.startDistance), 0.0, 1.0);
    }
    if (fog.mode == FogMode_Exponential)
        return exp(-d * fog.density);
    if (fog.mode == FogMode_ExponentialSquared) {
        float x = d * fog.density;
        return exp(-x * x);
    }
    return 0.0;
}

vec4 applyFog(vec4 colour)
{
    FogState fog = ExtraRenderingState.fogState;
    if (fog.mode == FogMode_None)
        return colour;
    return mix(fog.color, colour, fogFactor(fog, length(inPosition.xyz)));
}

void main()
{
    vec4 colour = inColor;
#ifdef TEXTURING_ENABLED
    colour *= texture(sampler2D(Texture0, Sampler0), inTexcoord.xy / inTexcoord.w);
#endif
    outFragmentColor = applyFog(colour);
}

#endif
)";

} // namespace

// The view refers to a string literal, so it stays valid for the whole run and is copied only when
// a caller appends it. The text does not compile alone: without a stage define it stops at its
// #error. The vertex half blends four bones if skinned, moves position and normal into eye space,
// then lights or passes on the colour. The fragment half multiplies in the texture and mixes in
// fog by distance from the eye. Linear fog from 10 to 20 at distance 15 gives (20 - 15) / (20 -
// 10) = 0.5, an even mix.
std::string_view immediateShaderProgram()
{
    // Set numbers and block layouts in the text must change together with the C++ side: set 3 is
    // immediateMaterialBank in the signature and MaterialStateBlock in memory, with shininess at
    // byte 64 after four vec4s. Outputs and inputs of the two stages pair by location. The light
    // mask is walked from bit 0: mask 5 adds lights 0 and 2, then ends the loop. A light whose
    // position has w = 0 is directional, since P drops out of lightVector. Attenuation factors 1,
    // 0.5 and 0 at distance 2 give 1 / (1 + 2 * 0.5) = 0.5.
    return program;
}

} // namespace OrixCommon
