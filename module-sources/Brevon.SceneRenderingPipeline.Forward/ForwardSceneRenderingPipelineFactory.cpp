/*
 * Supplies the single factory object and the pipelines it makes.
 */
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipelineFactory.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"

namespace Brevon::Forward {

ForwardSceneRenderingPipelineFactory& ForwardSceneRenderingPipelineFactory::instance()
{
    // Constructed on the first call, which C++ guarantees to happen once even with several
    // threads.
    static ForwardSceneRenderingPipelineFactory factory;
    return factory;
}

Core::SharedPointer<Runtime::SceneRenderingPipeline> ForwardSceneRenderingPipelineFactory::createPipeline()
{
    return ForwardSceneRenderingPipeline::create();
}

} // namespace Brevon::Forward
