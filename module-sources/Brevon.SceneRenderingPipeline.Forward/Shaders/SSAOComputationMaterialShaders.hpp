// CPU builds of the ambient-occlusion shaders (SSAOComputationMaterialShaders.frag.glsl). Their
// lookups all answer 1, so the occlusion is that of a surface at depth 1 facing (1, 1, 1), and
// the blurs answer 1.
#pragma once

namespace Brevon::Shaders::SSAOComputationMaterialShaders {

void ssaoComputation(void* const* const* bindings, void* invocation);
void ssaoHorizontalBlur(void* const* const* bindings, void* invocation);
void ssaoVerticalBlur(void* const* const* bindings, void* invocation);

} // namespace Brevon::Shaders::SSAOComputationMaterialShaders
