// Float and integer rectangles {min, max}, bounds included. A float rectangle is empty unless
// max >= min on both axes, so a NaN bound makes it empty; the empty value (+inf, -inf) is the
// neutral element of every union.
#pragma once

#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"
#include "Korvel.Graphics.Core.Math/Int2.hpp"

#include <cmath>
#include <limits>

namespace Korvel::Graphics::Math {

struct Rectangle;

// Empty when max < min on an axis.
struct IntRectangle {
    Int2 min;
    Int2 max;

    static constexpr IntRectangle minMax(Int2 min, Int2 max) { return {min, max}; }

    constexpr Int2 extent() const { return max - min; }
    constexpr bool equals(const IntRectangle& other) const { return *this == other; }
    constexpr bool isEmpty() const { return max.x < min.x || max.y < min.y; }
    constexpr bool containsPoint(Int2 p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
    constexpr IntRectangle intersectionWith(const IntRectangle& other) const
    {
        return {maximum(min, other.min), minimum(max, other.max)};
    }
    constexpr Rectangle asRectangle() const;

    friend constexpr bool operator==(const IntRectangle&, const IntRectangle&) = default;
};

// The outward normal of the side of a rectangle that faces a point, and the distance from
// the point to that side along the normal's axis.
struct DominantSide {
    Float2 normal;
    float gap = 0.0f;
};

struct Rectangle {
    Float2 min;
    Float2 max;

    static constexpr Rectangle minMax(Float2 min, Float2 max) { return {min, max}; }
    static constexpr Rectangle originExtent(Float2 origin, Float2 extent) { return {origin, origin + extent}; }
    static constexpr Rectangle extentOnly(Float2 extent) { return {{0.0f, 0.0f}, extent}; }
    static constexpr Rectangle point(Float2 p) { return {p, p}; }
    static constexpr Rectangle centerHalfExtent(Float2 center, Float2 halfExtent)
    {
        return {center - halfExtent, center + halfExtent};
    }
    static constexpr Rectangle empty()
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf}, {-inf, -inf}};
    }
    // The initial clip of the software canvas.
    static constexpr Rectangle unbounded()
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {{-inf, -inf}, {inf, inf}};
    }

    constexpr Float2 extent() const { return max - min; }
    // Corners besides min and max, in y-down coordinates the top right and the bottom left.
    constexpr Float2 maxXMinY() const { return {max.x, min.y}; }
    constexpr Float2 minXMaxY() const { return {min.x, max.y}; }

    constexpr Rectangle translatedBy(Float2 offset) const { return {min + offset, max + offset}; }
    constexpr Rectangle unionWithPoint(Float2 p) const { return {minimum(min, p), maximum(max, p)}; }
    constexpr Rectangle unionWith(const Rectangle& other) const
    {
        return {minimum(min, other.min), maximum(max, other.max)};
    }
    constexpr Rectangle intersectionWith(const Rectangle& other) const
    {
        return {maximum(min, other.min), minimum(max, other.max)};
    }

    constexpr bool isEmpty() const { return !(max.x >= min.x && max.y >= min.y); }
    constexpr bool equals(const Rectangle& other) const { return *this == other; }
    constexpr bool containsPoint(Float2 p) const
    {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }

    Rectangle transformedBy(const AffineTransform2D& transform) const
    {
        Float2 a = transform.transformPoint(min);
        Float2 b = transform.transformPoint(maxXMinY());
        Float2 c = transform.transformPoint(max);
        Float2 d = transform.transformPoint(minXMaxY());
        return {minimum(minimum(a, b), minimum(c, d)), maximum(maximum(a, b), maximum(c, d))};
    }

    // Toward zero; bounds beyond the int32 range saturate and NaN gives 0.
    constexpr IntRectangle truncatedToIntRectangle() const
    {
        return {{truncateToInt32(min.x), truncateToInt32(min.y)}, {truncateToInt32(max.x), truncateToInt32(max.y)}};
    }

    // The axis where |p − centre| / halfExtent is larger wins, x on ties; the normal's sign
    // is that of the offset (0 for no offset).
    DominantSide dominantSideNormal(Float2 p) const
    {
        Float2 half = (max - min) / 2.0f;
        Float2 d = p - (min + half);
        float ratioX = std::fabs(d.x) / half.x;
        float ratioY = std::fabs(d.y) / half.y;
        if (ratioY > ratioX)
            return {{0.0f, sign(d.y)}, std::fabs(std::fabs(d.y) - half.y)};
        return {{sign(d.x), 0.0f}, std::fabs(std::fabs(d.x) - half.x)};
    }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;

private:
    static constexpr float sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
};

constexpr Rectangle IntRectangle::asRectangle() const
{
    return {{float(min.x), float(min.y)}, {float(max.x), float(max.y)}};
}

} // namespace Korvel::Graphics::Math
