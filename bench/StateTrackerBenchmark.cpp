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
    // Every command in this class ignores its arguments and reports success, so whoever records
    // into it carries on as if the command had been taken. An override added here should do the
    // same, or its own work would enter the timings.
    CommandResult reset(const Pointer<CommandAllocator>&, const Pointer<PipelineState>&) override
    {
        return commandSucceeded;
    }
    CommandResult close() override { return commandSucceeded; }
    CommandResult setShaderSignature(const Pointer<ShaderSignature>&) override { return commandSucceeded; }
    CommandResult setViewport(const Korvel::Graphics::Math::IntRectangle&) override { return commandSucceeded; }
    CommandResult setScissor(const Korvel::Graphics::Math::IntRectangle&) override { return commandSucceeded; }
    CommandResult usePipelineState(const Pointer<PipelineState>&) override { return commandSucceeded; }
    CommandResult useVertexBinding(const Pointer<VertexBinding>&) override { return commandSucceeded; }
    CommandResult useIndexBuffer(const Pointer<Buffer>&) override { return commandSucceeded; }
    CommandResult useIndexBufferAt(const Pointer<Buffer>&, std::uint64_t, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult useShaderResources(const Pointer<ShaderResourceBinding>&) override { return commandSucceeded; }
    CommandResult useComputeShaderResources(const Pointer<ShaderResourceBinding>&) override { return commandSucceeded; }
    CommandResult drawArrays(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult drawArraysIndirect(std::uint64_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult drawElements(std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult drawElementsIndirect(std::uint64_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>&) override { return commandSucceeded; }
    CommandResult dispatchComputeIndirect(std::uint64_t) override { return commandSucceeded; }
    CommandResult setStencilReference(std::uint32_t) override { return commandSucceeded; }
    CommandResult beginRenderPass(const Pointer<RenderPass>&, const Pointer<Framebuffer>&, bool) override
    {
        return commandSucceeded;
    }
    CommandResult endRenderPass() override { return commandSucceeded; }
    CommandResult pushConstants(const void*, std::uint64_t, std::uint64_t) override { return commandSucceeded; }
    CommandResult memoryBarrier(std::uint32_t, std::uint32_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult bufferMemoryBarrier(const Pointer<Buffer>&, std::uint32_t, std::uint32_t, std::uint32_t,
        std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult pushBufferTransitionBarrier(const Pointer<Buffer>&, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult popBufferTransitionBarrier() override { return commandSucceeded; }
    CommandResult popTextureTransitionBarrier() override { return commandSucceeded; }
};

// Swaps only the command list for one that does nothing; the rest of the device, the
// pipeline-state cache included, is inherited from CachingDevice and is what the draws exercise.
class NullListDevice : public Testing::CachingDevice {
    KORVEL_CLASS(NullListDevice, Testing::CachingDevice)

public:
    // The list type, allocator and initial pipeline state are ignored, and each call makes a new
    // list.
    Pointer<CommandList> createCommandList(
        CommandListType, const Pointer<CommandAllocator>&, const Pointer<PipelineState>&) override
    {
        return Korvel::Core::makeSharedObject<NullCommandList>();
    }
};

// Brings a tracker to the point where a benchmark can draw at once: pass begun, topology and depth
// test set. Building it before the timed loop keeps this work out of the figures.
struct TrackerSetup {
    TrackerSetup()
    {
        // The device already exists here, because its member initializer runs before the
        // constructor body.
        tracker = device->createStateTracker(CommandListType::Direct, {});
        // 28 and 91 are also the values that hashPipelineDescription adds as colour attachments,
        // so both describe two colour targets.
        auto pass = Korvel::Core::makeSharedObject<Testing::FakeRenderPass>(std::vector<std::uint32_t>{28, 91}, 45);
        // The framebuffer is null and no endRenderPass follows, so the draws of the timed loops
        // fall inside this pass.
        tracker->beginRenderPass(pass, {}, false);
        tracker->setPrimitiveType(PrimitiveTopology::Triangles);
        tracker->setDepthTestEnabled(true);
    }
    // Declared before the tracker, so it is constructed first and this reference to it is released
    // last.
    Pointer<NullListDevice> device = Korvel::Core::makeSharedObject<NullListDevice>();
    Pointer<StateTracker> tracker;
};

void drawWithUnchangedState(benchmark::State& state)
{
    TrackerSetup setup;
    for (auto _ : state) {
        // The same value is set on each pass through the loop, so from the second draw on the
        // pipeline description is one that has been drawn with before.
        setup.tracker->setCullMode(CullMode::Back);
        // No index buffer is bound; the null list never reads one, so the 36 indices and single
        // instance are just numbers passed through.
        setup.tracker->drawElements(36, 1, 0, 0, 0);
    }
    // One item is one draw, so the items per second reported are draws per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawWithUnchangedState);

void drawAlternatingCullMode(benchmark::State& state)
{
    TrackerSetup setup;
    CullMode cullMode = CullMode::Back;
    for (auto _ : state) {
        // Flipped before the draw: starting from Back, the draws use Front, Back, Front and so on.
        // Only two descriptions ever occur, so from the third draw on each has been seen already,
        // and the loop measures switching between known states rather than making new ones.
        cullMode = cullMode == CullMode::Back ? CullMode::Front : CullMode::Back;
        setup.tracker->setCullMode(cullMode);
        setup.tracker->drawElements(36, 1, 0, 0, 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawAlternatingCullMode);

void hashPipelineDescription(benchmark::State& state)
{
    // Times the hash on its own, without the comparison and lock of a cache lookup, so that its
    // share of a draw's cost can be told apart. The description is filled in before the loop and
    // does not change in it.
    PipelineStateDescription description = PipelineStateDescription::withDefaults();
    description.addColorAttachment(28);
    description.addColorAttachment(91);
    for (auto _ : state)
        benchmark::DoNotOptimize(description.hash());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(hashPipelineDescription);

} // namespace
