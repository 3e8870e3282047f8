/*
 * Makes the fallback pipeline and, for each request, a new null renderer, so each renderer keeps
 * its own camera setting.
 */
#include "Brevon.Runtime.Core/NullSceneRenderingPipeline.hpp"

#include "Brevon.Runtime.Core/NullSceneRenderer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<NullSceneRenderingPipeline> NullSceneRenderingPipeline::create()
{
    return Core::makeSharedObject<NullSceneRenderingPipeline>();
}

Core::SharedPointer<SceneRenderer> NullSceneRenderingPipeline::createSceneRenderer()
{
    return NullSceneRenderer::create();
}

} // namespace Brevon::Runtime
