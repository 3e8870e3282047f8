// The software renderer on a 640 x 480 target through its queue: shaded pixels per second of a
// full-screen quad, and triangles per second of a 10 000-triangle mesh covering the target.
// With OSMesa installed the same scenes run on Mesa's llvmpipe beside them (LlvmpipeScenes.cpp).
#include "GridMesh.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Korvel::Graphics::Driver;
using namespace Korvel::Graphics::Driver::SoftRenderer::Testing;
using Korvel::Core::SharedPointer;
using namespace KorvelBenchmarks;

// Records one pass that draws the mesh with depth test and write, then runs it per iteration.
void drawRepeatedly(benchmark::State& state, std::uint32_t columns, std::uint32_t rows)
{
    SoftDrawFixture fixture(sceneWidth, sceneHeight);
    const GridMesh mesh = gridMesh(sceneWidth, sceneHeight, columns, rows);
    PipelineStateDescription description = fixture.pipelineDescription();
    description.depthTestEnabled = true;
    description.depthWriteEnabled = true;
    description.depthFunction = CompareFunction::GreaterEqual;
    SharedPointer<PipelineState> pipeline = fixture.device()->createGraphicsPipelineState(description);
    SharedPointer<Buffer> vertices = fixture.vertexBuffer(mesh.vertices);
    SharedPointer<Buffer> indices = fixture.indexBuffer(mesh.indices);
    SharedPointer<VertexBinding> binding = fixture.bind(vertices);
    SharedPointer<RenderPass> pass = fixture.renderPass({});
    SharedPointer<CommandList> list = fixture.newList();
    list->beginRenderPass(pass, fixture.framebuffer(), false);
    list->usePipelineState(pipeline);
    list->useVertexBinding(binding);
    list->useIndexBuffer(indices);
    list->drawElements(std::uint32_t(mesh.indices.size()), 1, 0, 0, 0);
    list->endRenderPass();
    const SharedPointer<CommandQueue>& queue = fixture.device()->getDefaultCommandQueue();
    for (auto _ : state)
        queue->addCommandList(list);
    reportSceneRates(state, mesh);
}

void fullScreenQuad(benchmark::State& state)
{
    drawRepeatedly(state, quadColumns, quadRows);
}
BENCHMARK(fullScreenQuad)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void tenThousandTriangleMesh(benchmark::State& state)
{
    drawRepeatedly(state, meshColumns, meshRows);
}
BENCHMARK(tenThousandTriangleMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace
