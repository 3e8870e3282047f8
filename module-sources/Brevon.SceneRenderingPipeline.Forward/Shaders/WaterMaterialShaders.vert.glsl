// The water surface's vertices, lifted by the waves' height.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderResources.glsl"
#include "WaterWaves.glsl"

layout(location = POSITION_LOCATION) in vec3 position;
layout(location = TEXCOORD_LOCATION) in vec2 texcoord;

layout(location = 0) out vec3 viewPosition;
layout(location = 1) out vec2 outTexcoord;
layout(location = 2) out vec4 outColor;
layout(location = 3) out vec2 surfacePosition;
layout(location = LIGHT_COUNT_LOCATION) flat out int lightCount;

void main()
{
    vec2 sp = position.xz;
    float height = evaluateWavesAt(sp, camera.currentTime).x;
    vec4 world = object.matrix * vec4(position + vec3(0.0f, height, 0.0f), 1.0f);
    vec4 view = camera.inverseMatrix * world;
    gl_Position = camera.projectionMatrix * view;
    viewPosition = view.xyz;
    outTexcoord = texcoord;
    outColor = material.albedo * object.color;
    surfacePosition = sp;
    lightCount = lighting.numberOfLights;
}
