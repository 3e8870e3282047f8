/*
 * Chooses a pipeline in one pass over the registered factories, then hands it the engine before
 * returning it.
 */
#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Brevon.Runtime.Core/NullSceneRenderingPipeline.hpp"

namespace Brevon::Runtime {

SceneRendererFactory* SceneRendererRegistry::findBestFactory(const Core::SharedPointer<Engine>& engine)
{
    SceneRendererFactory* best = nullptr;
    std::uint32_t bestPriority = 0;
    forEach([&](SceneRendererFactory* factory) {
        const std::uint32_t priority = factory->getPriority();
        // The null test lets a factory of priority 0 win when it is the first to qualify. With
        // supporting factories of priorities 0, 5 and 5 the second is chosen, as an equal priority
        // does not replace it.
        if (factory->supportsEngine(engine) && (best == nullptr || priority > bestPriority)) {
            best = factory;
            bestPriority = priority;
        }
    });
    return best;
}

Core::SharedPointer<SceneRenderingPipeline> SceneRendererRegistry::createPipelineFor(
    const Core::SharedPointer<Engine>& engine)
{
    Core::SharedPointer<SceneRenderingPipeline> pipeline;
    if (SceneRendererFactory* factory = findBestFactory(engine))
        pipeline = factory->createPipeline();
    if (!pipeline)
        pipeline = NullSceneRenderingPipeline::create();
    pipeline->initializeWithEngine(engine);
    return pipeline;
}

} // namespace Brevon::Runtime
