// A test fragment shader: the interpolated texture coordinate as the colour, so that a test can
// read what a full-screen vertex shader produced.
#version 450

layout(location = 0) in vec2 texcoord;
layout(location = 0) out vec4 color0;

void main()
{
    color0 = vec4(texcoord, 0.0f, 1.0f);
}
