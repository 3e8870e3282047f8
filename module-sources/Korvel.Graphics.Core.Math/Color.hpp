// Linear colour: x, y, z, w are red, green, blue and alpha. Alpha is never gamma-encoded.
#pragma once

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"

namespace Korvel::Graphics::Math {

struct Color : Float4 {
    constexpr Color() = default;
    constexpr Color(Float4 v) : Float4(v) { }
    constexpr Color(float r, float g, float b, float a) : Float4{r, g, b, a} { }

    static constexpr Color slightlyLighter(Color c)
    {
        return {clampToUnit(c.x + 0.08f), clampToUnit(c.y + 0.08f), clampToUnit(c.z + 0.08f), c.w};
    }
    static constexpr Color darker(Color c) { return {c.x * 0.5f, c.y * 0.5f, c.z * 0.5f, c.w}; }
    static constexpr Color lighter(Color c) { return {c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f, c.z * 0.5f + 0.5f, c.w}; }
};

} // namespace Korvel::Graphics::Math
