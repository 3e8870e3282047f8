// Tangent frames from positions and texture coordinates, for normal-mapped geometry that the
// file gives none: each triangle adds its tangent and bitangent directions to its three
// vertices unnormalised (larger triangles weigh more), and each vertex's sums become a unit
// tangent perpendicular to its normal, with the handedness of the frame in w.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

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
std::optional<TangentDirections> triangleTangentDirections(Korvel::Graphics::Math::Float3 p0,
    Korvel::Graphics::Math::Float3 p1, Korvel::Graphics::Math::Float3 p2, Korvel::Graphics::Math::Float2 uv0,
    Korvel::Graphics::Math::Float2 uv1, Korvel::Graphics::Math::Float2 uv2);

// The vertex's (tangent, handedness) from its sums and its normal. Sums without direction are
// taken as the texture's own axes; a frame that still has none falls back to a tangent
// perpendicular to the normal and right-handed, so no component is ever not a number. The
// normal need not be unit.
Korvel::Graphics::Math::Float4 tangentFrame(Korvel::Graphics::Math::Float3 normal, TangentDirections sums);

} // namespace Brevon::Runtime
