// CPU builds of the exposure and tone-mapping shaders (ToneMappingMaterialShaders.frag.glsl and
// .comp.glsl). Their lookups answer (1, 1, 1, 1): the luminance conversion gives 1 in red, the
// down-sampling 1, the operators map (1, 1, 1) times the exposure, and the auto-exposure step
// moves the stored average towards 1.
#pragma once

namespace Brevon::Shaders::ToneMappingMaterialShaders {

void colorToLuminanceConversion(void* const* const* bindings, void* invocation);
void luminanceDownSample(void* const* const* bindings, void* invocation);
// A compute entry point: the binding context only.
void cameraAutoExposureStateComputation(void* const* const* bindings, void* invocation);
void linear(void* const* const* bindings, void* invocation);
void reinhard(void* const* const* bindings, void* invocation);
void exponential(void* const* const* bindings, void* invocation);
void filmic(void* const* const* bindings, void* invocation);

} // namespace Brevon::Shaders::ToneMappingMaterialShaders
