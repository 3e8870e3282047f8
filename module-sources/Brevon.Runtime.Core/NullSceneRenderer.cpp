/*
 * Makes the do-nothing renderer through the object factory, already held by a shared pointer.
 */
#include "Brevon.Runtime.Core/NullSceneRenderer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<NullSceneRenderer> NullSceneRenderer::create()
{
    return Core::makeSharedObject<NullSceneRenderer>();
}

} // namespace Brevon::Runtime
