// A 2D frame of 1 000 rectangles and 2 000 glyphs (DejaVuSans at 14 pixels, in 40 runs between
// the rectangles) on an 800 x 600 target: the GPU driver's CPU work for it (the mesh built, then
// uploaded and recorded into a state tracker) beside the software canvas drawing the same tree,
// and the whole frame on the GPU driver with its execution on the device (the CPU for lavapipe).
// Run from the build root, which holds the fonts; the driver library is the one built beside it.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshBuilder.hpp"
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshRenderer.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DContainerNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace Korvel::Graphics;
using Korvel::Core::SharedPointer;
namespace Orix = Driver::Orix;

constexpr Math::Int2 extent{800, 600};
constexpr std::uint32_t targetFormat = Raster::PixelFormat::B8G8R8A8_UNORM_SRGB;
constexpr Math::Color clearColor{0, 0, 0, 1};
constexpr int runs = 40;
constexpr int rectanglesPerRun = 25;
constexpr int glyphsPerRun = 50;

SharedPointer<Raster::FontFace> dejaVuSans()
{
    static const SharedPointer<FreeType::FreeTypeFontFace> typeface =
        FreeType::FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf/DejaVuSans.ttf");
    return typeface ? typeface->faceForSize(14) : nullptr;
}

// 40 times: 25 rectangles in a row of a band, then a run of 50 glyphs (no spaces) over them.
SharedPointer<Scene2D::Scene2DNode> frameTree(const SharedPointer<Raster::FontFace>& face)
{
    auto tree = Scene2D::Scene2DContainerNode::create();
    const std::string letters = "TheQuickBrownFoxJumpsOverTheLazyDogPackMyBoxWithFi";
    for (int run = 0; run < runs; ++run) {
        const float top = float(run % 20) * 30.0f;
        for (int i = 0; i < rectanglesPerRun; ++i) {
            const float left = float(i) * 32.0f + float(run / 20) * 8.0f;
            const float shade = float(i) / float(rectanglesPerRun);
            tree->addChild(Scene2D::Scene2DRectangleNode::create(
                Math::Rectangle::originExtent({left, top}, {28, 26}), {shade, 0.3f, 1.0f - shade, 1}));
        }
        tree->addChild(Scene2D::Scene2DTextNode::createAtPoint(
            letters.data(), letters.size(), {4.0f + float(run / 20) * 400.0f, top + 4}, face, {1, 1, 1, 1}));
    }
    return tree;
}

void countPrimitives(benchmark::State& state)
{
    state.counters["rectangles"] = runs * rectanglesPerRun;
    state.counters["glyphs"] = runs * glyphsPerRun;
    state.SetItemsProcessed(state.iterations());
}

// The GPU device of the driver built beside the benchmark, with an offscreen target.
class GpuTarget {
public:
    GpuTarget()
    {
        setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 0);
        device = Orix::orixGraphicsDriver().getMainDevice();
        if (!device)
            return;
        const auto texture = device->createTexture({Driver::TextureType::TwoDimensional, std::uint32_t(extent.x),
            std::uint32_t(extent.y), 1, 1, 1, targetFormat, Driver::TextureUsage::ColorAttachment,
            Driver::TextureUsage::ColorAttachment, Driver::HeapType::DeviceLocal, 1});
        const SharedPointer<Driver::TextureView> views[] = {texture->getOrCreateFullView()};
        framebuffer = device->createFramebuffer(extent, views, {});
        const Driver::RenderPassAttachmentDescription color{
            targetFormat, 1, 0, Driver::AttachmentAction::Clear, Driver::AttachmentAction::Keep, clearColor};
        pass = device->createRenderPass({&color, 1}, nullptr);
        allocator = device->createCommandAllocator(Driver::CommandListType::Direct, device->getDefaultCommandQueue());
        tracker = device->createStateTracker(Driver::CommandListType::Direct, allocator);
        tracker->close();
        renderer = Orix::Scene2DMeshRenderer::create(device, extent);
        renderer->setStateTracker(tracker);
    }
    ~GpuTarget()
    {
        if (device)
            device->finishExecution();
    }

    // One frame recorded: the list reset, the pass begun, the tree drawn, the list closed.
    void record(const SharedPointer<Scene2D::Scene2DNode>& tree)
    {
        allocator->reset();
        tracker->resetWithoutPipelineState(allocator);
        tracker->beginRenderPass(pass, framebuffer, false);
        tracker->setViewport({{0, 0}, extent});
        tracker->setScissor({{0, 0}, extent});
        renderer->render(tree);
        tracker->endRenderPass();
        tracker->close();
    }
    void submitAndFinish()
    {
        device->getDefaultCommandQueue()->addCommandList(tracker);
        device->getDefaultCommandQueue()->finishExecution();
    }

    SharedPointer<Driver::RenderingDevice> device;
    SharedPointer<Driver::Framebuffer> framebuffer;
    SharedPointer<Driver::RenderPass> pass;
    SharedPointer<Driver::CommandAllocator> allocator;
    SharedPointer<Driver::StateTracker> tracker;
    SharedPointer<Orix::Scene2DMeshRenderer> renderer;
};

// Skips the benchmark when the font or the device is missing.
bool ready(benchmark::State& state, const SharedPointer<Raster::FontFace>& face, const GpuTarget* gpu = nullptr)
{
    if (!face) {
        state.SkipWithError("DejaVuSans.ttf not found under the working directory");
        return false;
    }
    if (gpu != nullptr && (!gpu->device || !gpu->tracker)) {
        state.SkipWithError("no Vulkan device through the driver library");
        return false;
    }
    return true;
}

void softCanvasFrame(benchmark::State& state)
{
    const auto face = dejaVuSans();
    if (!ready(state, face))
        return;
    const auto tree = frameTree(face);
    const SharedPointer<Raster::Form> form = Raster::Form::create(extent, targetFormat);
    Scene2D::SoftCanvasTarget target(Raster::PixelSurface::fromForm(*form));
    for (auto _ : state) {
        Scene2D::drawScene2DTree(target, clearColor, tree);
        benchmark::DoNotOptimize(form->row(0));
        benchmark::ClobberMemory();
    }
    countPrimitives(state);
}
BENCHMARK(softCanvasFrame)->Unit(benchmark::kMicrosecond);

void gpuMeshBuild(benchmark::State& state)
{
    GpuTarget gpu;
    const auto face = dejaVuSans();
    if (!ready(state, face, &gpu))
        return;
    const auto tree = frameTree(face);
    Orix::Scene2DMesh mesh;
    for (auto _ : state) {
        Orix::Scene2DMeshBuilder::build(mesh, gpu.device->getGlyphAtlasCache().get(), tree);
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    state.counters["submeshes"] = double(mesh.submeshes().size());
    state.counters["vertices"] = double(mesh.vertices().size());
    countPrimitives(state);
}
BENCHMARK(gpuMeshBuild)->Unit(benchmark::kMicrosecond);

// Frames after the first, which packs the glyphs and makes the buffers and pipelines. Without
// the execution, only the CPU time to build and record a frame is measured; each frame is
// still submitted, outside the measured time, so that the next reset finds the list done.
void gpuFrame(benchmark::State& state, bool withExecution)
{
    GpuTarget gpu;
    const auto face = dejaVuSans();
    if (!ready(state, face, &gpu))
        return;
    const auto tree = frameTree(face);
    gpu.record(tree);
    gpu.submitAndFinish();
    for (auto _ : state) {
        gpu.record(tree);
        if (!withExecution)
            state.PauseTiming();
        gpu.submitAndFinish();
        if (!withExecution)
            state.ResumeTiming();
    }
    countPrimitives(state);
}
BENCHMARK_CAPTURE(gpuFrame, buildAndRecord, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(gpuFrame, executed, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
