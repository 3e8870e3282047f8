// What a scene-renderer pass draws, which decides the shaders its materials choose.
#pragma once
#include <cstdint>

namespace Brevon::Runtime {

enum class RenderPassKind : std::uint8_t {
    Shaded = 0,         // the shaded forward pass
    DepthOnly = 1,      // shadow maps
    SurfaceNormals = 2, // the normal pre-pass
};

constexpr bool isDepthOnly(RenderPassKind kind)
{
    return kind == RenderPassKind::DepthOnly;
}

constexpr bool isSurfaceNormals(RenderPassKind kind)
{
    return kind == RenderPassKind::SurfaceNormals;
}

constexpr bool isDepthOnlyOrSurfaceNormals(RenderPassKind kind)
{
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind) - 1) < 2;
}

// Depth test and depth write as a pass sets them and as a renderable overrides them: Default
// takes the pass's mode (or, for the pass itself, off).
enum class DepthMode : std::uint8_t {
    Default = 0,
    Off = 1,
    On = 2,
};

} // namespace Brevon::Runtime
