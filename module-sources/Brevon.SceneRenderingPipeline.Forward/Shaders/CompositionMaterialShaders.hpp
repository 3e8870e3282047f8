// CPU builds of the full-screen triangle's vertex shaders (CompositionMaterialShaders.vert.glsl).
#pragma once

namespace Brevon::Shaders::CompositionMaterialShaders {

// Texture coordinates (0, 0), (0, 2), (2, 0) for vertices 0, 1, 2; an index above 2 raises
// IndexOutOfBounds.
void screenQuad(void* const* const* bindings, void* invocation);
// The same with v mirrored: (0, 1), (0, -1), (2, 1).
void screenQuadFlippedY(void* const* const* bindings, void* invocation);

} // namespace Brevon::Shaders::CompositionMaterialShaders
