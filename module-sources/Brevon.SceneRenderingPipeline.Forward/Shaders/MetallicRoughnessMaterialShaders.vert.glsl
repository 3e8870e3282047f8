// The vertex shader of metallic-roughness surfaces in eight variants, chosen by SKINNED,
// VERTEX_COLORS and TANGENTS (0 or 1): the position, normal and tangent frame in view space.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"

#if SKINNED
layout(std140, set = RENDERABLE_SET, binding = RENDERABLE_STATE_BINDING) uniform SkinDeformationState {
    mat4 skinMatrices[MAXIMUM_SKIN_JOINT_COUNT];
} skinDeformationState;
layout(location = JOINTS_LOCATION) in uvec4 joints;
layout(location = WEIGHTS_LOCATION) in vec4 weights;
#endif
layout(location = POSITION_LOCATION) in vec3 position;
layout(location = TEXCOORD_LOCATION) in vec2 texcoord;
#if VERTEX_COLORS
layout(location = COLOR_LOCATION) in vec4 color;
#endif
layout(location = NORMAL_LOCATION) in vec3 normal;
#if TANGENTS
layout(location = TANGENT4_LOCATION) in vec4 tangent4;
#endif

layout(location = 0) out vec3 viewPosition;
layout(location = 1) out vec2 outTexcoord;
layout(location = 2) out vec4 outColor;
layout(location = 3) out vec3 viewNormal;
#if TANGENTS
layout(location = 4) out vec3 viewTangent;
layout(location = 5) out vec3 viewBitangent;
#endif
layout(location = LIGHT_COUNT_LOCATION) flat out int lightCount;

// The weights are used as they are, without renormalising.
vec4 skin(vec4 v)
{
#if SKINNED
    return weights.x * (skinDeformationState.skinMatrices[joints.x] * v) +
           weights.y * (skinDeformationState.skinMatrices[joints.y] * v) +
           weights.z * (skinDeformationState.skinMatrices[joints.z] * v) +
           weights.w * (skinDeformationState.skinMatrices[joints.w] * v);
#else
    return v;
#endif
}

vec3 transformNormal(vec3 n)
{
    vec4 world = transpose(object.inverseMatrix) * vec4(n, 0.0f);
    return (transpose(camera.matrix) * vec4(world.xyz, 0.0f)).xyz;
}

void main()
{
    vec4 p = skin(vec4(position, 1.0f));
    vec4 world = object.matrix * p;
    vec4 view = camera.inverseMatrix * world;
    gl_Position = camera.projectionMatrix * view;
    viewPosition = view.xyz;
    viewNormal = transformNormal(skin(vec4(normal, 0.0f)).xyz);
#if VERTEX_COLORS
    vec4 vertexColor = color;
#else
    vec4 vertexColor = vec4(1.0f);
#endif
    outColor = material.albedo * object.color * vertexColor;
#if TANGENTS
    viewTangent = transformNormal(skin(vec4(tangent4.xyz, 0.0f)).xyz);
    viewBitangent = cross(viewNormal, viewTangent) * tangent4.w;
#endif
    outTexcoord = texcoord;
    lightCount = lighting.numberOfLights;
}
