/*
 * Turns a field of view or a set of bounds into column-major projection matrices. perspectiveTop
 * also serves Frustum::makePerspective, so the culling volume and the projection share one half
 * height. The box variant only converts its z bounds and forwards to orthographicProjection.
 */
#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include <cmath>

namespace Korvel::Graphics::Math {

float perspectiveTop(float fovYDegrees, float near)
{
    float halfAngle = fovYDegrees * degreesToRadians * 0.5f;
    return static_cast<float>(std::tan(static_cast<double>(halfAngle))) * near;
}

Float4x4 perspectiveProjection(float fovYDegrees, float aspect, float near, float far, bool flipY)
{
    float top = perspectiveTop(fovYDegrees, near);
    float bottom = -top;
    float right = aspect * top;
    float left = -right;
    float ySign = flipY ? -1.0f : 1.0f;
    float depthRange = far - near;
    // The last row makes w = -z. With near 1 and far 101, z = -1 gives (-1 + 101) / 100 = 1 over w
    // = 1, and z = -101 gives 0.
    return {
        {2.0f * near / (right - left), 0.0f, 0.0f, 0.0f},
        {0.0f, ySign * (2.0f * near / (top - bottom)), 0.0f, 0.0f},
        {(right + left) / (right - left), ySign * ((top + bottom) / (top - bottom)), near / depthRange, -1.0f},
        {0.0f, 0.0f, near * far / depthRange, 0.0f},
    };
}

Float4x4 orthographicProjection(float left, float right, float bottom, float top, float near, float far, bool flipY)
{
    float ySign = flipY ? -1.0f : 1.0f;
    float depthRange = far - near;
    // Here w stays 1 and depth is (z + far) / depthRange, linear in z.
    return {
        {2.0f / (right - left), 0.0f, 0.0f, 0.0f},
        {0.0f, ySign * (2.0f / (top - bottom)), 0.0f, 0.0f},
        {0.0f, 0.0f, 1.0f / depthRange, 0.0f},
        {-(left + right) / (right - left), ySign * (-(top + bottom) / (top - bottom)), far / depthRange, 1.0f},
    };
}

Float4x4 frustumOrthographicProjection(const Box& box, bool flipY)
{
    // Near and far are distances along -z: a box from z = -10 to -2 gives near 2, far 10.
    return orthographicProjection(box.min.x, box.max.x, box.min.y, box.max.y, -box.max.z, -box.min.z, flipY);
}

} // namespace Korvel::Graphics::Math
