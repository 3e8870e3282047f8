/*
 * Creates the state; each SceneNode makes one in its constructor and keeps it.
 */
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<SceneNodeRenderState> SceneNodeRenderState::create()
{
    return Core::makeSharedObject<SceneNodeRenderState>();
}

} // namespace Brevon::Runtime
