// A forward pipeline on the software device, without a window system: an engine set up on it,
// a scene with a camera, and the pipeline initialised with the engine and given the scene.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"

#include "Brevon.Runtime.Core/testing/SoftEngineFixture.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"

namespace Brevon::Forward::Testing {

class ForwardPipelineFixture : public Runtime::Testing::SoftEngineFixture {
protected:
    void SetUp() override
    {
        SoftEngineFixture::SetUp();
        scene->engine = engine;
        scene->add(camera);
        pipeline->initializeWithEngine(engine);
        pipeline->setScene(scene);
    }

    Core::SharedPointer<ForwardSceneRenderer> createRenderer()
    {
        return Core::staticPointerCast<ForwardSceneRenderer>(pipeline->createSceneRenderer());
    }

    Core::SharedPointer<Runtime::Scene> scene = Runtime::Scene::create();
    Core::SharedPointer<Runtime::Camera> camera = Runtime::Camera::create();
    Core::SharedPointer<ForwardSceneRenderingPipeline> pipeline = ForwardSceneRenderingPipeline::create();
};

} // namespace Brevon::Forward::Testing
