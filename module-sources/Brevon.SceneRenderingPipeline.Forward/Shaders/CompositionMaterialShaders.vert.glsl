// The full-screen triangle of the screen-space passes: the vertex index picks one of three
// corners that cover the viewport. FLIPPED_Y gives texture coordinates whose v runs against
// the y of normalised device coordinates, for devices whose two origins differ.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "ForwardShaderInterface.h"

layout(location = 0) out vec2 texcoord;

const vec2 corners[3] = vec2[](vec2(-1.0f, -1.0f), vec2(-1.0f, 3.0f), vec2(3.0f, -1.0f));

void main()
{
    vec2 v = corners[gl_VertexIndex];
#ifdef FLIPPED_Y
    texcoord = vec2(v.x * 0.5f + 0.5f, 0.5f - v.y * 0.5f);
#else
    texcoord = v * 0.5f + 0.5f;
#endif
    gl_Position = vec4(v.x, v.y, 0.0f, 1.0f);
}
