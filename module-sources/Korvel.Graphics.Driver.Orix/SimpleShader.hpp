// The shaders of 2D drawing on the GPU: one vertex entry point and three fragment entry points,
// each a SPIR-V module compiled from Shaders/ at build time, with a native function that
// computes the same on the CPU. Vertex inputs: position (location 0), colour (1), texcoord (2);
// resources: the sampler in bank 0, the projection block in bank 1, the texture in bank 2.
#pragma once

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

namespace Korvel::Graphics::Driver::Orix::SimpleShader {

// projectionMatrix × (position, 0, 1).
const ShaderEntryPoint& vertex();
// The vertex colour.
const ShaderEntryPoint& coloredFragment();
// The colour times the texture.
const ShaderEntryPoint& texturedFragment();
// The colour with the red channel of the atlas (texcoords in texels) as alpha.
const ShaderEntryPoint& textFragment();

} // namespace Korvel::Graphics::Driver::Orix::SimpleShader
