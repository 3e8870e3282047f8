/*
 * Stores a world transform and expands it into the two matrices that shaders read.
 */
#include "Brevon.Runtime.Core/RenderState.hpp"

namespace Brevon::Runtime {

void RenderState::setTransform(const Math::ReversibleAffineTransform& world)
{
    transform = world;
    objectStateData.matrix = world.matrix4();
    objectStateData.inverseMatrix = world.inverseMatrix4();
}

} // namespace Brevon::Runtime
