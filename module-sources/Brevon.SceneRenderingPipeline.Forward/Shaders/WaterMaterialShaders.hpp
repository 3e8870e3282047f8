// CPU builds of the water shaders (WaterMaterialShaders.vert.glsl and .frag.glsl).
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ShaderMath.hpp"

#include "Brevon.Runtime.Core/WaterDeformationState.hpp"

namespace Brevon::Shaders::WaterMaterialShaders {

// (height, d height / dx, d height / dz) of the five waves at a point of the water plane.
Float3 evaluateWavesAt(const Runtime::WaterDeformationState& state, Float2 surfacePosition, float time);

void vertex(void* const* const* bindings, void* invocation);
void fragment(void* const* const* bindings, void* invocation);

} // namespace Brevon::Shaders::WaterMaterialShaders
