// A plane in the four lanes of one vector: the normal in x, y, z and the distance in the
// fourth. A point p lies on it when normal·p = distance.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3.hpp"

namespace Korvel::Graphics::Math {

struct alignas(16) Plane {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float distance = 0.0f;

    constexpr Float3 normal() const { return {x, y, z}; }
    // Negative or zero on the side the normal points away from.
    constexpr float signedDistance(Float3 p) const { return dot(normal(), p) - distance; }
};
static_assert(sizeof(Plane) == 16);

} // namespace Korvel::Graphics::Math
