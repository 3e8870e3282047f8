// Tangent frames from positions and texture coordinates, for normal-mapped geometry that the
// file gives none: each triangle adds its tangent and bitangent directions to its three
// vertices unnormalised (larger triangles weigh more), and each vertex's sums become a unit
// tangent perpendicular to its normal, with the handedness of the frame in w. In line, since
// they run once per triangle and once per vertex of every mesh that needs them.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/Direction.hpp"

#include "Korvel.Graphics.Core.Math/CloseTo.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cmath>
#include <optional>

namespace Brevon::Runtime {

struct TangentDirections {
    Korvel::Graphics::Math::Float3 tangent;
    Korvel::Graphics::Math::Float3 bitangent;

    void add(const TangentDirections& other)
    {
        tangent = tangent + other.tangent;
        bitangent = bitangent + other.bitangent;
    }
};

// Nothing for a triangle whose texture coordinates span (almost) no area.
inline std::optional<TangentDirections> triangleTangentDirections(Korvel::Graphics::Math::Float3 p0,
    Korvel::Graphics::Math::Float3 p1, Korvel::Graphics::Math::Float3 p2, Korvel::Graphics::Math::Float2 uv0,
    Korvel::Graphics::Math::Float2 uv1, Korvel::Graphics::Math::Float2 uv2)
{
    const Korvel::Graphics::Math::Float3 e1 = p1 - p0;
    const Korvel::Graphics::Math::Float3 e2 = p2 - p0;
    const Korvel::Graphics::Math::Float2 d1 = uv1 - uv0;
    const Korvel::Graphics::Math::Float2 d2 = uv2 - uv0;
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (Korvel::Graphics::Math::closeTo(det, 0.0f))
        return std::nullopt;
    const float r = 1.0f / det;
    return TangentDirections{r * (d2.y * e1 - d1.y * e2), r * (d1.x * e2 - d2.x * e1)};
}

// The vertex's (tangent, handedness) from its sums and its unit normal n. Sums without
// direction are taken as the texture's own axes; a frame that still has none falls back to a
// tangent perpendicular to the normal and right-handed, so no component is ever not a number.
// Against a normal that is not unit the tangent is not perpendicular, nor the handedness 1 or -1.
inline Korvel::Graphics::Math::Float4 tangentFrame(Korvel::Graphics::Math::Float3 n, TangentDirections sums)
{
    using Korvel::Graphics::Math::cross;
    using Korvel::Graphics::Math::dot;
    using Korvel::Graphics::Math::Float3;
    const Float3 zero{};
    Float3 t = sums.tangent;
    Float3 b = sums.bitangent;
    if (Float3::closeTo(t, zero) && Float3::closeTo(b, zero)) {
        t = {1.0f, 0.0f, 0.0f};
        b = {0.0f, 1.0f, 0.0f};
    }
    // Gram-Schmidt against the normal; without a direction, any unit vector perpendicular to it.
    const Float3 axis = std::fabs(n.x) < 0.9f ? Float3{1.0f, 0.0f, 0.0f} : Float3{0.0f, 1.0f, 0.0f};
    const Float3 tangent = normalizedOr(t - n * dot(n, t), normalizedOr(cross(n, axis), Float3{1.0f, 0.0f, 0.0f}));
    const Float3 bitangent = normalizedOr(
        b - n * dot(n, b) - tangent * dot(b, tangent), normalizedOr(cross(n, tangent), Float3{0.0f, 1.0f, 0.0f}));
    float handedness = dot(cross(n, tangent), bitangent);
    if (!std::isfinite(handedness))
        handedness = 1.0f;
    return {tangent.x, tangent.y, tangent.z, handedness};
}

} // namespace Brevon::Runtime
