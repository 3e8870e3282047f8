#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"

#include <cmath>

namespace Korvel::Graphics::Math {

namespace {

float srgbChannelToLinear(float c)
{
    // At exactly 0.04045 the linear branch is taken.
    return c > 0.04045f ? std::pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f;
}

} // namespace

Color srgbToLinear(Color c)
{
    return {srgbChannelToLinear(c.x), srgbChannelToLinear(c.y), srgbChannelToLinear(c.z), c.w};
}

} // namespace Korvel::Graphics::Math
