// The resources of the 2D shaders, one bank each: the sampler (bank 0), the transformation
// block (bank 1) and the texture (bank 2).
layout(set = 0, binding = 0) uniform sampler samplingState;
layout(std140, set = 1, binding = 0) uniform TransformationState {
    mat4 projectionMatrix;
};
layout(set = 2, binding = 0) uniform texture2D texturingState;
