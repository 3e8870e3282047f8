// The full-screen triangle of the screen-space passes: the vertex index picks one of three
// corners that cover the viewport. FLIPPED_Y gives texture coordinates whose v runs against
// the y of normalised device coordinates, for devices whose two origins differ; textureYSign
// says which way v runs (1 with y, -1 against it), for the passes that go from texture
// coordinates to device coordinates and back.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderInterface.h"

layout(location = 0) out vec2 texcoord;
layout(location = 1) flat out float textureYSign;

const vec2 corners[3] = vec2[](vec2(-1.0f, -1.0f), vec2(-1.0f, 3.0f), vec2(3.0f, -1.0f));

void main()
{
    vec2 v = corners[gl_VertexIndex];
#ifdef FLIPPED_Y
    texcoord = vec2(v.x * 0.5f + 0.5f, 0.5f - v.y * 0.5f);
    textureYSign = -1.0f;
#else
    texcoord = v * 0.5f + 0.5f;
    textureYSign = 1.0f;
#endif
    gl_Position = vec4(v.x, v.y, 0.0f, 1.0f);
}
