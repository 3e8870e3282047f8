// CPU builds of the metallic-roughness surface shaders (MetallicRoughnessMaterialShaders.vert.glsl
// and .frag.glsl), one class per variant (skinned, vertex colours, tangents). The vertex stage
// exists in all eight variants; the fragment stages in the variants the pipeline uses: the lit
// fragment with (false, false, Tangents), the normal and alpha-testing fragments with
// (false, false, false).
#pragma once

namespace Brevon::Shaders {

template <bool Skinned, bool VertexColors, bool Tangents>
struct MetallicRoughnessMaterialShaders {
    // A joint index above 255 raises IndexOutOfBounds.
    static void vertex(void* const* const* bindings, void* invocation);
    // A fragment that the GPU build discards writes (0, 0, 0, 0).
    static void fragment(void* const* const* bindings, void* invocation);
    static void surfaceNormalValueFragment(void* const* const* bindings, void* invocation);
    // No output: the lookup of the alpha test only.
    static void alphaTestingFragment(void* const* const* bindings, void* invocation);
};

} // namespace Brevon::Shaders
