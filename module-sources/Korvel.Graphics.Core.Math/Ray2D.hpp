// A 2D ray with its parameter range, tested against rectangles by the slab method.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Optional.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include <algorithm>

namespace Korvel::Graphics::Math {

struct Ray2D {
    Float2 origin;
    Float2 direction;
    Float2 inverseDirection; // 1 / direction per axis
    float tMin = 0.0f;
    float tMax = 0.0f;

    // From `from` towards `to` with a unit direction and the range 0 to their distance; two
    // equal points leave the zero direction as it is.
    static Ray2D fromPoints(Float2 from, Float2 to)
    {
        Float2 delta = to - from;
        float distance = Float2::distance(from, to);
        Float2 direction = distance > 0.0f ? delta / distance : delta;
        return {from, direction, Float2{1.0f, 1.0f} / direction, 0.0f, distance};
    }

    constexpr Float2 pointAt(float t) const { return origin + direction * t; }

    // The parameter where the ray enters the rectangle (tMin when it starts inside), or
    // nothing when it misses within [tMin, tMax].
    Optional<float> intersectRectangle(const Rectangle& rectangle) const
    {
        Float2 t1 = (rectangle.max - origin) * inverseDirection;
        Float2 t2 = (rectangle.min - origin) * inverseDirection;
        float tNear = std::max(tMin, std::max(std::min(t1.x, t2.x), std::min(t1.y, t2.y)));
        float tFar = std::min(tMax, std::min(std::max(t1.x, t2.x), std::max(t1.y, t2.y)));
        if (tNear > tFar)
            return Optional<float>::empty();
        return Optional<float>::of(tNear);
    }
};

} // namespace Korvel::Graphics::Math
