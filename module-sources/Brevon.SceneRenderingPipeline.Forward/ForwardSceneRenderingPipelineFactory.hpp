// The forward pipeline's entry in the engine's scene-renderer registry: priority 10, for every
// engine. The module's initialiser registers the one factory object.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Brevon.Runtime.Core/SceneRendererFactory.hpp"

namespace Brevon::Forward {

class ForwardSceneRenderingPipelineFactory final : public Runtime::SceneRendererFactory {
public:
    static constexpr std::uint32_t priority = 10;

    static ForwardSceneRenderingPipelineFactory& instance();

    // A new pipeline, not yet initialised with an engine (the registry does that).
    Core::SharedPointer<Runtime::SceneRenderingPipeline> createPipeline() override;
    std::uint32_t getPriority() override { return priority; }
    bool supportsEngine(const Core::SharedPointer<Runtime::Engine>&) override { return true; }
};

} // namespace Brevon::Forward
