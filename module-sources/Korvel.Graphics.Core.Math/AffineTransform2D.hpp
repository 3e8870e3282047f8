// The 2D affine transform of the 2D scene and canvas: p ↦ p.x·column0 + p.y·column1 + translation.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"

#include <cmath>

namespace Korvel::Graphics::Math {

struct AffineTransform2D {
    Float2 column0;
    Float2 column1;
    Float2 translation;

    void setIdentity() { *this = {{1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}; }

    bool isTranslationOnly() const { return column0 == Float2{1.0f, 0.0f} && column1 == Float2{0.0f, 1.0f}; }

    Float2 transformVector(Float2 v) const { return column0 * v.x + column1 * v.y; }
    Float2 transformPoint(Float2 p) const { return transformVector(p) + translation; }

    // Solves transformPoint(q) = p; a singular transform gives infinities or NaN.
    Float2 inverseTransformPoint(Float2 p) const
    {
        Float2 d = p - translation;
        float determinant = column0.x * column1.y - column1.x * column0.y;
        return {(d.x * column1.y - d.y * column1.x) / determinant, (d.y * column0.x - d.x * column0.y) / determinant};
    }

    // The operations below compose on the right (this := this·other): other acts first.
    void multiply(const AffineTransform2D& other)
    {
        *this = {transformVector(other.column0), transformVector(other.column1), transformPoint(other.translation)};
    }
    void applyScale(Float2 s)
    {
        column0 = column0 * s.x;
        column1 = column1 * s.y;
    }
    void applyTranslation(Float2 v) { translation = transformPoint(v); }
    void rotateRadians(float angle)
    {
        float c = std::cos(angle);
        float s = std::sin(angle);
        Float2 old0 = column0;
        column0 = old0 * c + column1 * s;
        column1 = column1 * c - old0 * s;
    }

    friend bool operator==(const AffineTransform2D&, const AffineTransform2D&) = default;
};

} // namespace Korvel::Graphics::Math
