// The CPU build of the surface shaders' lighting (ForwardLighting.glsl): the same ambient,
// emission and light loop, without the shadow term (a CPU lookup cannot compare depths), and
// with the screen-space occlusion lookup answering 1.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ShaderMath.hpp"

namespace Brevon::Shaders {

// What the lighting of one fragment reads, in view space.
struct SurfaceSample {
    Float3 position;
    Float3 viewDirection;
    Float3 normal;
    Float3 surfaceNormal; // the interpolated normal, before normal mapping
    Float4 albedo;
    Float3 emission;
    float occlusion = 1.0f;
    float roughness = 0.0f;
    float metallic = 0.0f;
    Float2 fragCoord;
};

inline Float3 decodeNormalTexel(Float4 texel)
{
    return addScalar(xyz(texel) * 2.0f, -1.0f);
}

// clamp(1 - (distance / radius)^4, 0, 1)^2 / (distance^2 + 1): 1 at the light, 0 at its radius.
float computeLightFalloff(float distance, float radius);

// (result colour, Schlick-adjusted opacity); a light count above 16 raises IndexOutOfBounds at
// the seventeenth light.
Float4 computeForwardLightingWith(const NativeBindings& bindings, const SurfaceSample& surface);

} // namespace Brevon::Shaders
