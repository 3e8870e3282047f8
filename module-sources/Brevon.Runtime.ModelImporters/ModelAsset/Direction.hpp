// Unit directions from sums that may have none: the generated normals and tangents never hold
// components that are not numbers.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"

#include <cmath>

namespace Brevon::Runtime {

// v / |v|, or the fallback when v has no direction (zero, or not a number).
inline Korvel::Graphics::Math::Float3 normalizedOr(
    Korvel::Graphics::Math::Float3 v, Korvel::Graphics::Math::Float3 fallback)
{
    const float length = std::sqrt(Korvel::Graphics::Math::dot(v, v));
    if (!(length > 0.0f) || !std::isfinite(length))
        return fallback;
    return v / length;
}

} // namespace Brevon::Runtime
