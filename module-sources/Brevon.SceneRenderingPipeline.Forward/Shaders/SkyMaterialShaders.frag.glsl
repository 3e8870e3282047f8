// The sky box's colour: its cube map in the direction from the eye, unlit.
#version 450
#extension GL_GOOGLE_include_directive : require
#define CUBE_MAP_MATERIAL
#include "ForwardShaderResources.glsl"

layout(location = 0) in vec3 direction;
layout(location = 0) out vec4 color0;

void main()
{
    color0 = texture(samplerCube(textureCube0, cubeMapSampler), direction);
}
