#include "Brevon.Runtime.ModelImporters/ModelAsset/TangentFrame.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/Direction.hpp"

#include "Korvel.Graphics.Core.Math/CloseTo.hpp"

#include <cmath>

namespace Brevon::Runtime {
namespace {

using Korvel::Graphics::Math::cross;
using Korvel::Graphics::Math::dot;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Math::Float4;

// A unit vector perpendicular to n (any, when n has no direction).
Float3 perpendicularTo(Float3 n)
{
    const Float3 axis = std::fabs(n.x) < 0.9f ? Float3{1.0f, 0.0f, 0.0f} : Float3{0.0f, 1.0f, 0.0f};
    return normalizedOr(cross(n, axis), Float3{1.0f, 0.0f, 0.0f});
}

} // namespace

std::optional<TangentDirections> triangleTangentDirections(
    Float3 p0, Float3 p1, Float3 p2, Float2 uv0, Float2 uv1, Float2 uv2)
{
    const Float3 e1 = p1 - p0;
    const Float3 e2 = p2 - p0;
    const Float2 d1 = uv1 - uv0;
    const Float2 d2 = uv2 - uv0;
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (Korvel::Graphics::Math::closeTo(det, 0.0f))
        return std::nullopt;
    const float r = 1.0f / det;
    return TangentDirections{r * (d2.y * e1 - d1.y * e2), r * (d1.x * e2 - d2.x * e1)};
}

Float4 tangentFrame(Float3 normal, TangentDirections sums)
{
    // Normals as files write them need not be unit: made unit, the tangent is perpendicular to
    // them and the handedness is 1 or -1.
    const Float3 n = normalizedOr(normal, normal);
    const Float3 zero{};
    Float3 t = sums.tangent;
    Float3 b = sums.bitangent;
    if (Float3::closeTo(t, zero) && Float3::closeTo(b, zero)) {
        t = {1.0f, 0.0f, 0.0f};
        b = {0.0f, 1.0f, 0.0f};
    }
    // Gram-Schmidt against the normal.
    const Float3 tangent = normalizedOr(t - n * dot(n, t), perpendicularTo(n));
    const Float3 bitangent = normalizedOr(
        b - n * dot(n, b) - tangent * dot(b, tangent), normalizedOr(cross(n, tangent), Float3{0.0f, 1.0f, 0.0f}));
    float handedness = dot(cross(n, tangent), bitangent);
    if (!std::isfinite(handedness))
        handedness = 1.0f;
    return {tangent.x, tangent.y, tangent.z, handedness};
}

} // namespace Brevon::Runtime
