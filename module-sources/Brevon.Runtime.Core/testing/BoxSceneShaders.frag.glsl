// The shaded colour, transparent on back faces (see colorFragment in BoxSceneRenderer.cpp).
#version 450
#extension GL_GOOGLE_include_directive : require
#include "BoxSceneShaderInterface.glsl"

layout(location = 0) in vec4 shadedColor;

layout(location = 0) out vec4 outColor;

void main()
{
    bool front = gl_FrontFacing != (object.flippedWinding != 0u);
    outColor = vec4(shadedColor.rgb, front ? 1.0 : 0.0);
}
