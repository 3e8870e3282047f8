// Approximate float equality with a relative tolerance of 1e-4 (absolute next to zero).
#pragma once

#include <cmath>

namespace Korvel::Graphics::Math {

inline bool closeTo(float a, float b)
{
    constexpr float tolerance = 1e-4f;
    if (a == 0.0f)
        return std::fabs(b) < tolerance;
    if (b == 0.0f)
        return std::fabs(a) < tolerance;
    if (a == b)
        return true;
    return std::fabs(a - b) / std::fmax(std::fabs(a), std::fabs(b)) < tolerance;
}

} // namespace Korvel::Graphics::Math
