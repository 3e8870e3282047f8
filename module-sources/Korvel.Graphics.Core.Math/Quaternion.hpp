// Rotation quaternion; w is the scalar part.
#pragma once

#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

namespace Korvel::Graphics::Math {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The components as they stand, in x, y, z, w order (as glTF stores a rotation).
    static constexpr Quaternion fromFloat4(Float4 v) { return {v.x, v.y, v.z, v.w}; }

    // The rotation matrix of a unit quaternion; the quaternion is not normalised first.
    constexpr Float3x3 asFloat3x3() const
    {
        return {
            {1.0f - 2.0f * y * y - 2.0f * z * z, 2.0f * x * y + 2.0f * z * w, 2.0f * x * z - 2.0f * y * w},
            {2.0f * x * y - 2.0f * z * w, 1.0f - 2.0f * x * x - 2.0f * z * z, 2.0f * y * z + 2.0f * x * w},
            {2.0f * x * z + 2.0f * y * w, 2.0f * y * z - 2.0f * x * w, 1.0f - 2.0f * x * x - 2.0f * y * y},
        };
    }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

} // namespace Korvel::Graphics::Math
