// A view frustum: eight corners, near four then far four, each group ordered (left, bottom),
// (right, bottom), (left, top), (right, top); and six outward planes: near, far, left, right,
// bottom, top. A point is inside a plane when normal·p − distance <= 0.
#pragma once

#include "Korvel.Graphics.Core.Math/Box.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Plane.hpp"
#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include <array>

namespace Korvel::Graphics::Math {

class Frustum {
public:
    static Frustum makePerspective(float fovYDegrees, float aspect, float near, float far);
    // Near corners at z = box.max.z, far corners at z = box.min.z.
    static Frustum makeOrthographic(const Box& box);

    void computePlanes();
    Frustum transformedBy(const ReversibleAffineTransform& transform) const;
    // The part between the depth fractions a and b: corners interpolated from near to far.
    Frustum split(float a, float b) const;

    std::array<Float3, 8> corners() const { return m_corners; }
    const std::array<Plane, 6>& planes() const { return m_planes; }

    // False as soon as the box lies wholly outside one plane (a NaN counts as outside). Being
    // conservative, a box outside near a corner of the frustum may still give true.
    bool intersectsBox(const Box& box) const;

private:
    std::array<Float3, 8> m_corners{};
    std::array<Plane, 6> m_planes{};
};

} // namespace Korvel::Graphics::Math
