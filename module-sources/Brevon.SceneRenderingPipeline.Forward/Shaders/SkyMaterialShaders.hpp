// CPU builds of the sky shaders (SkyMaterialShaders.vert.glsl and .frag.glsl); the CPU sky is
// white, its cube-map lookup answering 1.
#pragma once

namespace Brevon::Shaders::SkyMaterialShaders {

void vertex(void* const* const* bindings, void* invocation);
void fragment(void* const* const* bindings, void* invocation);

} // namespace Brevon::Shaders::SkyMaterialShaders
