// The colours of a rectangle's corners (min.x, min.y), (max.x, min.y), (min.x, max.y),
// (max.x, max.y), in that order.
#pragma once

#include "Korvel.Graphics.Core.Math/Color.hpp"

namespace Korvel::Graphics::Scene2D {

struct CornerColors {
    Math::Color minXMinY;
    Math::Color maxXMinY;
    Math::Color minXMaxY;
    Math::Color maxXMaxY;

    static constexpr CornerColors uniform(Math::Color c) { return {c, c, c, c}; }
};

} // namespace Korvel::Graphics::Scene2D
