// The entry of a rendering pipeline in the scene-renderer registry: a static object of the
// pipeline's module, registered by its module initialiser.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class Engine;
class SceneRenderingPipeline;

class SceneRendererFactory {
public:
    virtual ~SceneRendererFactory() = default;

    virtual Core::SharedPointer<SceneRenderingPipeline> createPipeline() = 0;
    // Among the factories that support an engine, the largest priority wins.
    virtual std::uint32_t getPriority() = 0;
    virtual bool supportsEngine(const Core::SharedPointer<Engine>& engine) = 0;
};

} // namespace Brevon::Runtime
