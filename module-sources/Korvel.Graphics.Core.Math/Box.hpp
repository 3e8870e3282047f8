// Axis-aligned 3D box {min, max}: empty unless max >= min on every axis; the empty value
// (+inf, -inf) is the neutral element of every union.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include <array>
#include <limits>

namespace Korvel::Graphics::Math {

struct Box {
    Float3 min;
    Float3 max;

    static constexpr Box minMax(Float3 min, Float3 max) { return {min, max}; }
    static constexpr Box empty()
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf, inf}, {-inf, -inf, -inf}};
    }

    constexpr bool isEmpty() const { return !(max.x >= min.x && max.y >= min.y && max.z >= min.z); }
    constexpr Float3 center() const { return min + (max - min) * 0.5f; }

    constexpr Box unionWith(const Box& other) const { return {minimum(min, other.min), maximum(max, other.max)}; }
    constexpr Box intersectionWith(const Box& other) const
    {
        return {maximum(min, other.min), minimum(max, other.max)};
    }
    constexpr Box unionWithPoint(Float3 p) const { return {minimum(min, p), maximum(max, p)}; }

    // Corner i takes max.x when bit 0 of i is set, max.y for bit 1, max.z for bit 2.
    constexpr std::array<Float3, 8> corners() const
    {
        std::array<Float3, 8> result{};
        for (unsigned i = 0; i < 8; ++i)
            result[i] = {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        return result;
    }

    // The bounds of the eight transformed corners.
    Box transformedBy(const ReversibleAffineTransform& transform) const
    {
        Box result = empty();
        for (Float3 corner : corners())
            result = result.unionWithPoint(transform.transformPosition(corner));
        return result;
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

} // namespace Korvel::Graphics::Math
