// What the forward renderer costs a frame. On the CPU: preparation (culling, sorting, the
// lighting blocks) and the recording of every pass, for 1 000 and 10 000 boxes lit by 16 point
// lights, on the software device and through the GPU driver (the recorded lists are dropped, not
// run). On the GPU: whole frames of the cube scene through Orix on the first Vulkan device
// (lavapipe on machines without a GPU), recorded, submitted and waited for.
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderer.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardSceneRenderingPipeline.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/LightSource.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Brevon;
namespace Driver = Korvel::Graphics::Driver;
template <class T>
using Pointer = Korvel::Core::SharedPointer<T>;

constexpr std::uint32_t width = 640;
constexpr std::uint32_t height = 480;

Pointer<Driver::RenderingDevice> softwareDevice()
{
    return Korvel::Core::makeSharedObject<Driver::SoftRenderer::SoftRenderingDevice>();
}

Pointer<Driver::RenderingDevice> orixDevice()
{
    return Driver::Orix::orixGraphicsDriver().getMainDevice();
}

struct ForwardFrame {
    explicit ForwardFrame(const Pointer<Driver::RenderingDevice>& device) : device(device)
    {
        if (!device || !engine->setupWith({}, device))
            return;
        scene->engine = engine;
        scene->add(camera);
        pipeline->initializeWithEngine(engine);
        pipeline->setScene(scene);
        renderer = Korvel::Core::staticPointerCast<Forward::ForwardSceneRenderer>(pipeline->createSceneRenderer());
        output = device->createTexture({Driver::TextureType::TwoDimensional, width, height, 1, 1, 1,
            pipeline->getColorBufferFormat(), Driver::TextureUsage::ColorAttachment,
            Driver::TextureUsage::ColorAttachment, Driver::HeapType::DeviceLocal, 1});
        const Pointer<Driver::TextureView> views[] = {output->getOrCreateFullView()};
        const Driver::RenderPassAttachmentDescription color{pipeline->getColorBufferFormat(), 0, 0,
            Driver::AttachmentAction::Clear, Driver::AttachmentAction::Keep, {0.0f, 0.0f, 0.0f, 1.0f}};
        renderer->setFramebufferAndRenderPass(
            device->createFramebuffer({width, height}, views, {}), device->createRenderPass({&color, 1}, nullptr));
        renderer->setExtent(width, height);
        renderer->setCamera(camera);
    }
    ~ForwardFrame()
    {
        if (renderer)
            device->getDefaultCommandQueue()->finishExecution();
        engine->releaseResourceCache();
    }

    // Boxes in a 40 x 25 grid, seven rows deep, and point lights in a row in front of them.
    void addBoxesAndLights(int objects, int lights)
    {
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
    }

    // The cube scene's content: a unit box three units before the camera, a yellow point light.
    void addCubeScene()
    {
        auto builder = Runtime::MeshBuilder::createAndBind(engine);
        builder->addBox(1.0f, 1.0f, 1.0f);
        auto node = Runtime::SceneNode::create();
        node->setRenderable(builder->finish());
        scene->add(node);
        auto light = Runtime::LightSource::create();
        light->setRadius(4.0f);
        light->setColor({5.0f, 5.0f, 0.0f, 1.0f});
        light->translate(-1.5f, 1.5f, 1.6f);
        scene->add(light);
        camera->translateByZ(3.0f);
    }

    // Whole frames run to their end; the first ones build the pipeline states and materials.
    void renderFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            renderer->prepare();
            renderer->record();
            engine->submitPendingCommandLists();
            device->getDefaultCommandQueue()->finishExecution();
        }
    }

    Pointer<Driver::RenderingDevice> device;
    Pointer<Runtime::Engine> engine = Runtime::Engine::create();
    Pointer<Runtime::Scene> scene = Runtime::Scene::create();
    Pointer<Runtime::Camera> camera = Runtime::Camera::create();
    Pointer<Forward::ForwardSceneRenderingPipeline> pipeline = Forward::ForwardSceneRenderingPipeline::create();
    Pointer<Forward::ForwardSceneRenderer> renderer;
    Pointer<Driver::Texture> output;
};

void prepareAndRecordFrame(benchmark::State& state, Pointer<Driver::RenderingDevice> (*device)())
{
    ForwardFrame frame(device());
    if (!frame.renderer) {
        state.SkipWithError("no device");
        return;
    }
    frame.addBoxesAndLights(int(state.range(0)), 16);
    const Korvel::Graphics::WindowSystem::TickEvent tick{};
    const auto prepareAndRecord = [&] {
        frame.renderer->prepare();
        frame.renderer->record();
        frame.engine->onTick(tick); // drops the recorded list
    };
    // The first frames make the objects' blocks and bindings, the materials and the pipeline states.
    prepareAndRecord();
    prepareAndRecord();
    for (auto _ : state)
        prepareAndRecord();
    state.counters["drawn"] = double(frame.renderer->getRenderedObjectCount());
}
BENCHMARK_CAPTURE(prepareAndRecordFrame, software, softwareDevice)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prepareAndRecordFrame, orix, orixDevice)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void prepareFrame(benchmark::State& state)
{
    ForwardFrame frame(softwareDevice());
    frame.addBoxesAndLights(int(state.range(0)), 16);
    for (auto _ : state)
        frame.renderer->prepare();
}
BENCHMARK(prepareFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every pass of a 640 x 480 frame, auto exposure on or off, run to its end on the GPU.
void cubeSceneFrameOnOrix(benchmark::State& state)
{
    ForwardFrame frame(orixDevice());
    if (!frame.renderer) {
        state.SkipWithError("no Vulkan device through the driver library");
        return;
    }
    frame.addCubeScene();
    if (state.range(0) != 0)
        frame.camera->enableAutoExposure();
    frame.renderFrames(2);
    for (auto _ : state)
        frame.renderFrames(1);
}
BENCHMARK(cubeSceneFrameOnOrix)->ArgName("autoExposure")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
