#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Brevon.Runtime.Core/NullSceneRenderingPipeline.hpp"

#include "Korvel.Core/OnceFlag.hpp"

namespace Brevon::Runtime {
namespace {

constinit Core::OnceFlag registryOnce;
SceneRendererRegistry* theRegistry = nullptr;

} // namespace

SceneRendererRegistry& SceneRendererRegistry::get()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new SceneRendererRegistry(); });
    return *theRegistry;
}

void SceneRendererRegistry::destroyAtExit()
{
    delete std::exchange(theRegistry, nullptr);
}

void SceneRendererRegistry::registerFactory(SceneRendererFactory* factory)
{
    Core::MutexLock guard(lock_);
    factories_.add(factory);
}

SceneRendererFactory* SceneRendererRegistry::findBestFactory(const Core::SharedPointer<Engine>& engine)
{
    Core::MutexLock guard(lock_);
    SceneRendererFactory* best = nullptr;
    std::uint32_t bestPriority = 0;
    for (SceneRendererFactory* factory : factories_) {
        const std::uint32_t priority = factory->getPriority();
        if (factory->supportsEngine(engine) && (best == nullptr || priority > bestPriority)) {
            best = factory;
            bestPriority = priority;
        }
    }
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

std::uint64_t SceneRendererRegistry::size()
{
    Core::MutexLock guard(lock_);
    return factories_.size();
}

} // namespace Brevon::Runtime
