// Canvas pixels to clip space; position, texcoord and colour passed on.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "SimpleShaderInterface.glsl"

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texcoord;

layout(location = 0) out vec2 fragmentPosition;
layout(location = 1) out vec2 fragmentTexcoord;
layout(location = 2) out vec4 fragmentColor;

void main()
{
    gl_Position = projectionMatrix * vec4(position, 0.0, 1.0);
    fragmentPosition = position;
    fragmentTexcoord = texcoord;
    fragmentColor = color;
}
