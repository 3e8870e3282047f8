/*
 * Builds the corners of a perspective or orthographic view volume, derives the bounding planes
 * from them and tests boxes against those planes. Both builders, transformedBy and split fill
 * m_corners first and then call computePlanes, which reads nothing else; corners changed without
 * that call would leave stale planes. The corner index carries meaning throughout: bit 0 selects
 * right, bit 1 selects top, and adding 4 moves to the far face.
 */
#include "Korvel.Graphics.Core.Math/Frustum.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

namespace Korvel::Graphics::Math {

namespace {

// The plane through `through` with the normalised normal of `direction`.
Plane planeFrom(Float3 direction, Float3 through)
{
    // The unit length makes signedDistance a true distance. Coincident corners give a zero
    // direction and so a NaN normal, with which intersectsBox rejects every box.
    Float3 normal = normalized(direction);
    return {normal.x, normal.y, normal.z, dot(normal, through)};
}

} // namespace

Frustum Frustum::makePerspective(float fovYDegrees, float aspect, float near, float far)
{
    float top = perspectiveTop(fovYDegrees, near);
    float right = aspect * top;
    // Far corners lie on the same rays from the eye: with near 1 and far 100, (1, 1, -1) becomes
    // (100, 100, -100).
    float farScale = far / near;
    Frustum frustum;
    Float3 nearCorners[4] = {{-right, -top, -near}, {right, -top, -near}, {-right, top, -near}, {right, top, -near}};
    for (int i = 0; i < 4; ++i) {
        Float3 c = nearCorners[i];
        frustum.m_corners[i] = c;
        frustum.m_corners[i + 4] = {c.x * farScale, c.y * farScale, farScale * -near};
    }
    frustum.computePlanes();
    return frustum;
}

Frustum Frustum::makeOrthographic(const Box& box)
{
    Frustum frustum;
    for (int i = 0; i < 4; ++i) {
        float x = (i & 1) ? box.max.x : box.min.x;
        float y = (i & 2) ? box.max.y : box.min.y;
        frustum.m_corners[i] = {x, y, box.max.z};
        frustum.m_corners[i + 4] = {x, y, box.min.z};
    }
    frustum.computePlanes();
    return frustum;
}

void Frustum::computePlanes()
{
    const std::array<Float3, 8>& c = m_corners;
    // The operand order turns each normal outward: here right × up gives +z, back towards the eye.
    m_planes[0] = planeFrom(cross(c[1] - c[0], c[2] - c[0]), c[0]); // near
    m_planes[1] = planeFrom(cross(c[4] - c[5], c[6] - c[5]), c[5]); // far
    m_planes[2] = planeFrom(cross(c[2] - c[0], c[6] - c[0]), c[0]); // left
    m_planes[3] = planeFrom(cross(c[1] - c[3], c[7] - c[3]), c[3]); // right
    m_planes[4] = planeFrom(cross(c[0] - c[1], c[4] - c[1]), c[1]); // bottom
    m_planes[5] = planeFrom(cross(c[3] - c[2], c[6] - c[2]), c[2]); // top
}

Frustum Frustum::transformedBy(const ReversibleAffineTransform& transform) const
{
    Frustum result;
    for (int i = 0; i < 8; ++i)
        result.m_corners[i] = transform.transformPosition(m_corners[i]);
    // Rebuilding from the moved corners keeps the normals at unit length even when the transform
    // scales.
    result.computePlanes();
    return result;
}

Frustum Frustum::split(float a, float b) const
{
    Frustum result;
    for (int i = 0; i < 4; ++i) {
        Float3 nearCorner = m_corners[i];
        Float3 farCorner = m_corners[i + 4];
        // Linear in depth: with near 1 and far 101, a fraction of 0.5 lands at depth 51.
        result.m_corners[i] = nearCorner * (1.0f - a) + farCorner * a;
        result.m_corners[i + 4] = nearCorner * (1.0f - b) + farCorner * b;
    }
    result.computePlanes();
    return result;
}

bool Frustum::intersectsBox(const Box& box) const
{
    for (const Plane& plane : m_planes) {
        // The box corner with the smallest signed distance, so if it is outside, the whole box is.
        // A normal of (1, 0, 0) picks min.x.
        Float3 nearest{plane.x >= 0.0f ? box.min.x : box.max.x, plane.y >= 0.0f ? box.min.y : box.max.y,
            plane.z >= 0.0f ? box.min.z : box.max.z};
        if (!(plane.signedDistance(nearest) <= 0.0f))
            return false;
    }
    return true;
}

} // namespace Korvel::Graphics::Math
