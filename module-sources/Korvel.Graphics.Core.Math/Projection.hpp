// Projection matrices for a right-handed view space looking down −z, with reversed depth:
// the near plane maps to depth 1 and the far plane to 0. flipY negates the Y row.
#pragma once

#include "Korvel.Graphics.Core.Math/Box.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

namespace Korvel::Graphics::Math {

// near · tan(half of fovY): the half angle in float32, its tangent in double precision.
float perspectiveTop(float fovYDegrees, float near);

Float4x4 perspectiveProjection(float fovYDegrees, float aspect, float near, float far, bool flipY);
Float4x4 orthographicProjection(float left, float right, float bottom, float top, float near, float far, bool flipY);

// The orthographic projection of a view-space box: near = −max.z, far = −min.z.
Float4x4 frustumOrthographicProjection(const Box& box, bool flipY);

} // namespace Korvel::Graphics::Math
