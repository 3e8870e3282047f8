// The software renderer on a 640 x 480 target through its queue: shaded pixels per second of a
// full-screen quad, and triangles per second of a 10 000-triangle mesh covering the target.
#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Korvel::Graphics::Driver;
using namespace Korvel::Graphics::Driver::SoftRenderer::Testing;
using Korvel::Core::SharedPointer;

constexpr std::uint32_t width = 640;
constexpr std::uint32_t height = 480;

// A grid of columns x rows quads (two triangles each) over the whole target.
struct Mesh {
    std::vector<TestVertex> vertices;
    std::vector<std::uint32_t> indices;
};

Mesh grid(const SoftDrawFixture& fixture, std::uint32_t columns, std::uint32_t rows)
{
    Mesh mesh;
    for (std::uint32_t y = 0; y <= rows; ++y)
        for (std::uint32_t x = 0; x <= columns; ++x)
            mesh.vertices.push_back({fixture.at(float(x) * width / columns, float(y) * height / rows),
                {float(x) / columns, float(y) / rows, 0.5f, 1.0f}});
    for (std::uint32_t y = 0; y < rows; ++y) {
        for (std::uint32_t x = 0; x < columns; ++x) {
            const std::uint32_t corner = y * (columns + 1) + x;
            const std::uint32_t below = corner + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
        }
    }
    return mesh;
}

// Records one pass that draws the mesh with depth test and write, then runs it per iteration.
void drawRepeatedly(benchmark::State& state, std::uint32_t columns, std::uint32_t rows)
{
    SoftDrawFixture fixture(width, height);
    const Mesh mesh = grid(fixture, columns, rows);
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
    const double triangles = double(mesh.indices.size() / 3);
    state.counters["triangles/s"] = benchmark::Counter(triangles, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pixels/s"] =
        benchmark::Counter(double(width) * height, benchmark::Counter::kIsIterationInvariantRate);
}

void fullScreenQuad(benchmark::State& state)
{
    drawRepeatedly(state, 1, 1);
}
BENCHMARK(fullScreenQuad)->Unit(benchmark::kMillisecond);

void tenThousandTriangleMesh(benchmark::State& state)
{
    drawRepeatedly(state, 100, 50);
}
BENCHMARK(tenThousandTriangleMesh)->Unit(benchmark::kMillisecond);

} // namespace
