// Position by the object's matrices; colour lit by a light from the upper left front.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "BoxSceneShaderInterface.glsl"

layout(location = 0) in vec3 position;
layout(location = 3) in vec3 normal;

layout(location = 0) out vec4 shadedColor;

void main()
{
    gl_Position = object.modelViewProjection * vec4(position, 1.0);
    vec4 worldNormal = object.model * vec4(normal, 0.0);
    float light = max(0.0, -0.4 * worldNormal.x + 0.6 * worldNormal.y + 0.7 * worldNormal.z);
    float shade = 0.4 + 0.6 * light;
    shadedColor = vec4(object.color.rgb * shade, 1.0);
}
