// The exact inverse of a general 4 x 4 matrix (a projection's, which no affine transform keeps):
// the cofactors divided by the determinant, computed in float32.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

namespace Brevon::Forward {

// A singular matrix gives the non-finite values of the division by 0.
Math::Float4x4 inverseByCofactors(const Math::Float4x4& m);

} // namespace Brevon::Forward
