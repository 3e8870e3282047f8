// What the forward renderer costs the CPU a frame: preparation (culling, sorting, the lighting
// blocks) and the recording of every pass, for 1 000 boxes lit by 16 point lights on the
// software device. The recorded lists are dropped by the engine's next tick, not executed.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Brevon;
template <class T>
using Pointer = Korvel::Core::SharedPointer<T>;

struct ForwardFrame {
    ForwardFrame(int objects, int lights)
    {
        engine->setupWith(
            {}, Korvel::Core::makeSharedObject<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice>());
        scene->engine = engine;
        scene->add(camera);
        camera->setPosition(0.0f, 0.0f, 20.0f);
        auto builder = Runtime::MeshBuilder::createAndBind(engine);
        builder->addBox(0.5f, 0.5f, 0.5f);
        const Pointer<Runtime::Renderable> box = builder->finish();
        for (int i = 0; i < objects; ++i) {
            auto node = Runtime::SceneNode::create();
            node->setRenderable(box);
            node->setPosition(float(i % 40) - 20.0f, float(i / 40 % 25) - 12.0f, -float(i % 7));
            scene->add(node);
        }
        for (int i = 0; i < lights; ++i) {
            auto light = Runtime::LightSource::create();
            light->setPosition(float(i) - 8.0f, 2.0f, 2.0f);
            light->setRadius(6.0f);
            scene->add(light);
        }
        pipeline->initializeWithEngine(engine);
        pipeline->setScene(scene);
        renderer = Korvel::Core::staticPointerCast<Forward::ForwardSceneRenderer>(pipeline->createSceneRenderer());
        renderer->setExtent(640, 480);
        renderer->setCamera(camera);
        renderer->setFramebufferAndRenderPass(renderer->hdrSceneTarget, renderer->hdrSceneRenderPass);
    }
    ~ForwardFrame() { engine->releaseResourceCache(); }

    Pointer<Runtime::Engine> engine = Runtime::Engine::create();
    Pointer<Runtime::Scene> scene = Runtime::Scene::create();
    Pointer<Runtime::Camera> camera = Runtime::Camera::create();
    Pointer<Forward::ForwardSceneRenderingPipeline> pipeline = Forward::ForwardSceneRenderingPipeline::create();
    Pointer<Forward::ForwardSceneRenderer> renderer;
};

void prepareAndRecordFrame(benchmark::State& state)
{
    ForwardFrame frame(int(state.range(0)), 16);
    const Korvel::Graphics::WindowSystem::TickEvent tick{};
    for (auto _ : state) {
        frame.renderer->prepare();
        frame.renderer->record();
        frame.engine->onTick(tick);
    }
    state.counters["drawn"] = double(frame.renderer->getRenderedObjectCount());
}
BENCHMARK(prepareAndRecordFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

void prepareFrame(benchmark::State& state)
{
    ForwardFrame frame(int(state.range(0)), 16);
    for (auto _ : state)
        frame.renderer->prepare();
}
BENCHMARK(prepareFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
