// The box scene's one resource: each object's block in bank 0, laid out as BoxObjectBlock.
layout(std140, set = 0, binding = 0) uniform BoxObjectBlock {
    mat4 modelViewProjection;
    mat4 model;
    vec4 color;
    uint flippedWinding; // 1 when the projection flips Y, and with it which side faces front
} object;
