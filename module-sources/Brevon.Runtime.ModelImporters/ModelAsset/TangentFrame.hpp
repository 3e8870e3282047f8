// Tangent frames from positions and texture coordinates, for normal-mapped geometry that the
// file gives none: each triangle adds its tangent and bitangent directions (TriangleTangents)
// to its three vertices, and each vertex's sums become a unit tangent perpendicular to its
// normal, with the handedness of the frame in w. In line, since it runs once per vertex of
// every mesh that needs it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/Direction.hpp"

#include "Brevon.Runtime.Core/TriangleTangents.hpp"

#include "Korvel.Graphics.Core.Math/CloseTo.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cmath>

namespace Brevon::Runtime {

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
