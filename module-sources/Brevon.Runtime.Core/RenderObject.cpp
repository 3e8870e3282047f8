/*
 * Refreshes a stale render object through its owner node, which does the computing in
 * updateRenderObject.
 */
#include "Brevon.Runtime.Core/RenderObject.hpp"

#include "Brevon.Runtime.Core/AbstractSceneNode.hpp"

namespace Brevon::Runtime {

void RenderObject::ensureUpToDate()
{
    if (upToDate)
        return;
    if (Core::SharedPointer<AbstractSceneNode> node = owner.lock()) {
        node->updateRenderObject(*this);
        // Set last, so an update that throws is tried again on the next call.
        upToDate = true;
    }
}

} // namespace Brevon::Runtime
