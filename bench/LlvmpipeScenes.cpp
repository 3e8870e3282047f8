// The software renderer's benchmark scenes drawn by Mesa's llvmpipe through OSMesa, with one
// rasteriser thread, in the same program: a 640 x 480 RGBA8 target with a 32-bit depth buffer,
// cleared and drawn per iteration with the depth test (greater or equal) and depth writes, the
// colour interpolated per pixel.
#include "GridMesh.hpp"
#include "PeerRatios.hpp"

#include <benchmark/benchmark.h>

#include <GL/osmesa.h>

#include <GL/gl.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace KorvelBenchmarks;

// One OSMesa context over its own pixel memory, current on this thread while it lives.
class LlvmpipeTarget {
public:
    LlvmpipeTarget() : pixels(std::size_t(sceneWidth) * sceneHeight * 4)
    {
        // Read when the context is made: one rasteriser thread, as ours has.
        setenv("LP_NUM_THREADS", "1", 1);
        setenv("GALLIUM_DRIVER", "llvmpipe", 0);
        context = OSMesaCreateContextExt(OSMESA_RGBA, 32, 0, 0, nullptr);
        if (context == nullptr ||
            !OSMesaMakeCurrent(context, pixels.data(), GL_UNSIGNED_BYTE, GLsizei(sceneWidth), GLsizei(sceneHeight))) {
            if (context != nullptr)
                OSMesaDestroyContext(context);
            context = nullptr;
        }
    }
    ~LlvmpipeTarget()
    {
        if (context != nullptr)
            OSMesaDestroyContext(context);
    }
    LlvmpipeTarget(const LlvmpipeTarget&) = delete;
    LlvmpipeTarget& operator=(const LlvmpipeTarget&) = delete;

    explicit operator bool() const { return context != nullptr; }

private:
    std::vector<unsigned char> pixels;
    OSMesaContext context = nullptr;
};

void drawRepeatedlyOnLlvmpipe(benchmark::State& state, std::uint32_t columns, std::uint32_t rows)
{
    LlvmpipeTarget target;
    if (!target) {
        state.SkipWithError("OSMesa gives no context");
        return;
    }
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const GridMesh mesh = gridMesh(sceneWidth, sceneHeight, columns, rows);
    glViewport(0, 0, GLsizei(sceneWidth), GLsizei(sceneHeight));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(0.0);
    glShadeModel(GL_SMOOTH);
    // Positions are in clip space already: both matrices stay the identity.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(4, GL_FLOAT, sizeof(TestVertex), &mesh.vertices[0].position);
    glColorPointer(4, GL_FLOAT, sizeof(TestVertex), &mesh.vertices[0].color);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, mesh.indices.data());
        glFinish();
    }
    reportSceneRates(state, mesh);
}

void fullScreenQuadLlvmpipe(benchmark::State& state)
{
    drawRepeatedlyOnLlvmpipe(state, quadColumns, quadRows);
}
BENCHMARK(fullScreenQuadLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void tenThousandTriangleMeshLlvmpipe(benchmark::State& state)
{
    drawRepeatedlyOnLlvmpipe(state, meshColumns, meshRows);
}
BENCHMARK(tenThousandTriangleMeshLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

const bool peersRegistered = [] {
    comparePeers("fullScreenQuad", "fullScreenQuadLlvmpipe");
    comparePeers("tenThousandTriangleMesh", "tenThousandTriangleMeshLlvmpipe");
    return true;
}();

} // namespace
