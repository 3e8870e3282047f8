// The process-wide list of rendering-pipeline factories, filled by module initialisers before
// main and freed at exit. An application asks it for the best pipeline for its engine and always
// gets one. The registry does not own the factories (static objects of their modules).
#pragma once
#include "Brevon.Runtime.Core/SceneRendererFactory.hpp"

#include "Korvel.Core/Registry.hpp"

namespace Brevon::Runtime {

class SceneRendererRegistry : public Core::Registry<SceneRendererRegistry, SceneRendererFactory*> {
public:
    // The factory of the largest priority among those that support the engine, the first
    // registered on ties; null when none does. The factories are asked under the registry's
    // lock and must not register anything.
    SceneRendererFactory* findBestFactory(const Core::SharedPointer<Engine>& engine);
    // The best factory's pipeline, else (no factory, or an empty pipeline) the null pipeline;
    // either way initialised with the engine.
    Core::SharedPointer<SceneRenderingPipeline> createPipelineFor(const Core::SharedPointer<Engine>& engine);
};

} // namespace Brevon::Runtime
