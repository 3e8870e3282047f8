// The tangent and bitangent directions of a triangle from its positions and texture
// coordinates, unnormalised (larger triangles weigh more when a vertex sums those of its
// triangles). The mesh builder and the model importers make their tangent frames from them.
#pragma once

#include "Korvel.Graphics.Core.Math/CloseTo.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"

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

// Nothing for a triangle whose texture coordinates span (almost) no area. In line, as it runs
// once per triangle of every mesh that needs tangents.
inline std::optional<TangentDirections> triangleTangentDirections(Korvel::Graphics::Math::Float3 p0,
    Korvel::Graphics::Math::Float3 p1, Korvel::Graphics::Math::Float3 p2, Korvel::Graphics::Math::Float2 uv0,
    Korvel::Graphics::Math::Float2 uv1, Korvel::Graphics::Math::Float2 uv2)
{
    const Korvel::Graphics::Math::Float2 d1 = uv1 - uv0;
    const Korvel::Graphics::Math::Float2 d2 = uv2 - uv0;
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (Korvel::Graphics::Math::closeTo(det, 0.0f))
        return std::nullopt;
    const float r = 1.0f / det;
    const Korvel::Graphics::Math::Float3 e1 = p1 - p0;
    const Korvel::Graphics::Math::Float3 e2 = p2 - p0;
    return TangentDirections{r * (d2.y * e1 - d1.y * e2), r * (d1.x * e2 - d2.x * e1)};
}

} // namespace Brevon::Runtime
