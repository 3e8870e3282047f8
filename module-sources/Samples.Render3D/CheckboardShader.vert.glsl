// The checkerboard shader's vertices: the world position goes on to the fragments, which draw
// the pattern in world space.
#version 450

layout(set = 0, binding = 0) uniform CameraTransformationState
{
    mat4 viewMatrix;
    mat4 projectionMatrix;
} cameraState;

layout(set = 1, binding = 0) uniform ObjectTransformationState
{
    mat4 modelMatrix;
} objectState;

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;

layout(location = 0) out vec4 outPosition;
layout(location = 1) out vec4 outColor;
layout(location = 2) out vec3 outNormal;

void main()
{
    vec4 worldPosition = objectState.modelMatrix * position;
    vec4 viewPosition = cameraState.viewMatrix * worldPosition;
    gl_Position = cameraState.projectionMatrix * viewPosition;
    outPosition = worldPosition;
    outColor = color;
    outNormal = normal;
}
