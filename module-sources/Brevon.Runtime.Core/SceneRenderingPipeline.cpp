/*
 * Defaults for pipelines: they store what they are given and make nothing, so an override that
 * skips the base call must set the member itself.
 */
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

namespace Brevon::Runtime {

bool SceneRenderingPipeline::initializeWithEngine(const Core::SharedPointer<Engine>& owner)
{
    engine = owner;
    return true;
}

void SceneRenderingPipeline::setScene(const Core::SharedPointer<Scene>& newScene)
{
    scene = newScene;
}

Core::SharedPointer<ViewWindow> SceneRenderingPipeline::createViewWindow()
{
    return {};
}

} // namespace Brevon::Runtime
