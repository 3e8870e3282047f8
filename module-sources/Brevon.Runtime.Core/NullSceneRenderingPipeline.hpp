// The pipeline that stands in when no registered pipeline accepts an engine: it draws nothing.
#pragma once
#include "Brevon.Runtime.Core/SceneRenderingPipeline.hpp"

namespace Brevon::Runtime {

class NullSceneRenderingPipeline : public SceneRenderingPipeline {
    KORVEL_CLASS(NullSceneRenderingPipeline, SceneRenderingPipeline)

public:
    static Core::SharedPointer<NullSceneRenderingPipeline> create();

    Core::SharedPointer<SceneRenderer> createSceneRenderer() override;
};

} // namespace Brevon::Runtime
