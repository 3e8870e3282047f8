// What the scene graph costs a frame: the layer walk when nothing moved (a flag test per render
// object), when everything moved (a world transform, two matrices and eight box corners each),
// the invalidation that a move costs, and building a subdivided plane with tangent frames.
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MeshBuilder.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNode.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Brevon::Runtime;
template <class T>
using Pointer = Korvel::Core::SharedPointer<T>;

// groups x perGroup nodes with a mesh each, the groups under the main layer.
struct GroupedScene {
    GroupedScene(int groups, int perGroup)
    {
        auto mesh = MeshRenderable::create();
        mesh->boundingBox = Korvel::Graphics::Math::Box::minMax({-1, -1, -1}, {1, 1, 1});
        for (int g = 0; g < groups; ++g) {
            auto group = SceneNode::create();
            group->setRenderable(mesh);
            for (int i = 0; i < perGroup; ++i) {
                auto node = SceneNode::create();
                node->setRenderable(mesh);
                node->translate(float(i), 0.0f, 0.0f);
                group->addNode(node);
            }
            scene->add(group);
            roots.push_back(group);
        }
    }
    void walk()
    {
        scene->mainLayer->forEachRenderObject(
            [](const Pointer<RenderObject>& object) { benchmark::DoNotOptimize(object->worldBoundingBox); });
    }
    Pointer<Scene> scene = Scene::create();
    std::vector<Pointer<SceneNode>> roots;
};

void layerWalkUnchanged(benchmark::State& state)
{
    GroupedScene scene(64, int(state.range(0)));
    scene.walk();
    for (auto _ : state)
        scene.walk();
    state.SetItemsProcessed(state.iterations() * std::int64_t(scene.scene->mainLayer->renderObjects.size()));
}
BENCHMARK(layerWalkUnchanged)->Arg(63);

void layerWalkAllMoved(benchmark::State& state)
{
    GroupedScene scene(64, int(state.range(0)));
    for (auto _ : state) {
        for (const auto& root : scene.roots)
            root->translateByZ(0.001f);
        scene.walk();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(scene.scene->mainLayer->renderObjects.size()));
}
BENCHMARK(layerWalkAllMoved)->Arg(63);

void moveOneGroup(benchmark::State& state)
{
    GroupedScene scene(64, int(state.range(0)));
    for (auto _ : state)
        scene.roots[7]->translateByZ(0.001f);
}
BENCHMARK(moveOneGroup)->Arg(63);

void gridPlaneWithTangents(benchmark::State& state)
{
    auto device = Korvel::Core::makeSharedObject<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice>();
    auto engine = Engine::create();
    engine->setupWith({}, device);
    for (auto _ : state) {
        auto builder = MeshBuilder::createAndBind(engine);
        builder->addGridPlane({10, 10}, std::uint32_t(state.range(0)));
        builder->generateBoxProjectedTexcoords({1, 1}, {0, 0});
        builder->computeTangentFrames();
        benchmark::DoNotOptimize(builder->finish());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
    engine->releaseResourceCache();
}
BENCHMARK(gridPlaneWithTangents)->Arg(128);

} // namespace
