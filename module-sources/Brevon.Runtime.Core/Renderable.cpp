/*
 * Supplies the plain renderable, which lists no render objects but still passes its depth modes
 * on.
 */
#include "Brevon.Runtime.Core/Renderable.hpp"

#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<Renderable> Renderable::create()
{
    return Core::makeSharedObject<Renderable>();
}

Basl::Vector<Core::SharedPointer<RenderObject>> Renderable::createRenderObjects(const Core::SharedPointer<RenderState>&)
{
    return {};
}

void Renderable::applyRenderState(RenderStateOverrides& context)
{
    // Default is passed on too, which clears what the previous renderable left behind.
    context.overrideDepthWrite(depthWriteMode);
    context.overrideDepthTest(depthTestMode);
}

} // namespace Brevon::Runtime
