// The colour source of every canvas primitive: a linear gradient from colour1 to colour2, or
// one colour when both are equal, and optionally an image to fill.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/DrawableImage.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"

namespace Korvel::Graphics::Scene2D {

struct SoftCanvasPaint {
    // Colour at gradient parameter 0, and the tint of images and glyphs.
    Math::Color colour1;
    Math::Color colour2;
    Math::Float2 gradientStart;
    // The gradient's direction divided by its squared length: the parameter reaches 1 at its end.
    Math::Float2 gradientVector;
    Core::SharedPointer<Raster::DrawableImage> image;

    static SoftCanvasPaint solid(Math::Color c) { return {c, c, {}, {}, {}}; }

    bool isInvisible() const { return colour1.w == 0.0f && colour2.w == 0.0f; }

    Math::Color colourAt(Math::Float2 p) const
    {
        const Math::Float2 d = p - gradientStart;
        const float t = Math::clampToUnit(d.x * gradientVector.x + d.y * gradientVector.y);
        return Math::Float4(colour1 * (1.0f - t) + colour2 * t);
    }
};

} // namespace Korvel::Graphics::Scene2D
