// The three fragment shaders of 2D drawing: COLORED the vertex colour, TEXTURED the colour
// times the texture, TEXT the colour with the atlas coverage (texcoords in texels) as alpha.
#version 450
#extension GL_GOOGLE_include_directive : require
#include "SimpleShaderInterface.glsl"

layout(location = 0) in vec2 fragmentPosition;
layout(location = 1) in vec2 fragmentTexcoord;
layout(location = 2) in vec4 fragmentColor;

layout(location = 0) out vec4 color0;

void main()
{
#if defined(COLORED)
    color0 = fragmentColor;
#elif defined(TEXTURED)
    color0 = fragmentColor * texture(sampler2D(texturingState, samplingState), fragmentTexcoord);
#elif defined(TEXT)
    const vec2 atlasExtent = vec2(textureSize(sampler2D(texturingState, samplingState), 0));
    const float coverage = texture(sampler2D(texturingState, samplingState), fragmentTexcoord / atlasExtent).r;
    color0 = fragmentColor * vec4(1.0, 1.0, 1.0, coverage);
#endif
}
