// What a draw costs the state tracker: one pipeline-state cache lookup (hash, compare, lock) per
// draw, whatever the setters did before it.
#include "Korvel.Graphics.Driver.Common/testing/CachingDevice.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace Korvel::Graphics::Driver;
template <class T>
using Pointer = Korvel::Core::SharedPointer<T>;

// Records nothing, so that the figures are the tracker's and the cache's own.
class NullCommandList : public CommandList {
    KORVEL_CLASS(NullCommandList, CommandList)

public:
    void reset(const Pointer<CommandAllocator>&, const Pointer<PipelineState>&) override { }
    void close() override { }
    void setShaderSignature(const Pointer<ShaderSignature>&) override { }
    void setViewport(const Korvel::Graphics::Math::IntRectangle&) override { }
    void setScissor(const Korvel::Graphics::Math::IntRectangle&) override { }
    void usePipelineState(const Pointer<PipelineState>&) override { }
    void useVertexBinding(const Pointer<VertexBinding>&) override { }
    void useIndexBuffer(const Pointer<Buffer>&) override { }
    void useIndexBufferAt(const Pointer<Buffer>&, std::uint64_t, std::uint32_t) override { }
    void useShaderResources(const Pointer<ShaderResourceBinding>&) override { }
    void useComputeShaderResources(const Pointer<ShaderResourceBinding>&) override { }
    void drawArrays(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override { }
    void drawArraysIndirect(std::uint64_t, std::uint32_t) override { }
    void drawElements(std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t, std::uint32_t) override { }
    void drawElementsIndirect(std::uint64_t, std::uint32_t) override { }
    void dispatchCompute(const std::array<std::uint32_t, 3>&) override { }
    void dispatchComputeIndirect(std::uint64_t) override { }
    void setStencilReference(std::uint32_t) override { }
    void beginRenderPass(const Pointer<RenderPass>&, const Pointer<Framebuffer>&, bool) override { }
    void endRenderPass() override { }
    void pushConstants(const void*, std::uint64_t, std::uint64_t) override { }
    void memoryBarrier(std::uint32_t, std::uint32_t, std::uint32_t) override { }
    void bufferMemoryBarrier(const Pointer<Buffer>&, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
        std::uint32_t, std::uint32_t) override
    {
    }
    void pushBufferTransitionBarrier(const Pointer<Buffer>&, std::uint32_t) override { }
    void popBufferTransitionBarrier() override { }
    void popTextureTransitionBarrier() override { }
};

class NullListDevice : public Testing::CachingDevice {
    KORVEL_CLASS(NullListDevice, Testing::CachingDevice)

public:
    Pointer<CommandList> createCommandList(
        CommandListType, const Pointer<CommandAllocator>&, const Pointer<PipelineState>&) override
    {
        return Korvel::Core::makeSharedObject<NullCommandList>();
    }
};

struct TrackerSetup {
    TrackerSetup()
    {
        tracker = device->createStateTracker(CommandListType::Direct, {});
        auto pass = Korvel::Core::makeSharedObject<Testing::FakeRenderPass>(std::vector<std::uint32_t>{28, 91}, 45);
        tracker->beginRenderPass(pass, {}, false);
        tracker->setPrimitiveType(PrimitiveTopology::Triangles);
        tracker->setDepthTestEnabled(true);
    }
    Pointer<NullListDevice> device = Korvel::Core::makeSharedObject<NullListDevice>();
    Pointer<StateTracker> tracker;
};

void drawWithUnchangedState(benchmark::State& state)
{
    TrackerSetup setup;
    for (auto _ : state) {
        setup.tracker->setCullMode(CullMode::Back);
        setup.tracker->drawElements(36, 1, 0, 0, 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawWithUnchangedState);

void drawAlternatingCullMode(benchmark::State& state)
{
    TrackerSetup setup;
    CullMode cullMode = CullMode::Back;
    for (auto _ : state) {
        cullMode = cullMode == CullMode::Back ? CullMode::Front : CullMode::Back;
        setup.tracker->setCullMode(cullMode);
        setup.tracker->drawElements(36, 1, 0, 0, 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawAlternatingCullMode);

void hashPipelineDescription(benchmark::State& state)
{
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    description.addColorAttachment(28);
    description.addColorAttachment(91);
    for (auto _ : state)
        benchmark::DoNotOptimize(description.hash());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(hashPipelineDescription);

} // namespace
