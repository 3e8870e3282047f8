// Start-up of the forward pipeline: its factory joins the scene-renderer registry.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipelineFactory.hpp"

#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

extern "C" void korvelInitializeModule_Brevon_SceneRenderingPipeline_Forward()
{
    Brevon::Runtime::SceneRendererRegistry::instance().add(
        &Brevon::Forward::ForwardSceneRenderingPipelineFactory::instance());
}
