// The sky box: its vertices seen by the camera, and the world-space direction from the eye.
#version 450
#extension GL_GOOGLE_include_directive : require
#define CUBE_MAP_MATERIAL
#include "ForwardShaderResources.glsl"

layout(location = POSITION_LOCATION) in vec3 position;
layout(location = 0) out vec3 direction;

void main()
{
    vec4 world = object.matrix * vec4(position, 1.0f);
    gl_Position = camera.projectionMatrix * (camera.inverseMatrix * world);
    direction = world.xyz - camera.matrix[3].xyz;
}
