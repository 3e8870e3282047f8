// A command list that records each supported command as a closure over its arguments; the
// software queue runs the closures in order against a fresh execution state. Closures hold
// raw addresses and no references: what a list names must outlive its runs.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/Function.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftExecutionState.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandListType.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

using SoftCommand = Function<void(SoftExecutionState&)>;

class SoftCommandList final : public CommandList {
    KORVEL_CLASS(SoftCommandList, CommandList)

public:
    explicit SoftCommandList(CommandListType type = {}) : listType(type) { }

    // Drops every recorded command and keeps the capacity; the arguments are not used.
    void reset(const Core::SharedPointer<CommandAllocator>& allocator,
        const Core::SharedPointer<PipelineState>& initialPipelineState) override;
    void close() override { }
    void setShaderSignature(const Core::SharedPointer<ShaderSignature>&) override { }
    // Software draws always cover the whole framebuffer.
    void setViewport(const Math::IntRectangle&) override { }
    void setScissor(const Math::IntRectangle&) override { }
    // Records graphics pipeline states only.
    void usePipelineState(const Core::SharedPointer<PipelineState>& pipelineState) override;
    void useVertexBinding(const Core::SharedPointer<VertexBinding>& binding) override;
    void useIndexBuffer(const Core::SharedPointer<Buffer>& buffer) override;
    void useIndexBufferAt(
        const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) override;
    void useShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) override;
    void useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) override;
    void drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) override;
    void drawArraysIndirect(std::uint64_t, std::uint32_t) override { }
    void drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) override;
    void drawElementsIndirect(std::uint64_t, std::uint32_t) override { }
    void dispatchCompute(const std::array<std::uint32_t, 3>&) override { }
    void dispatchComputeIndirect(std::uint64_t) override { }
    void setStencilReference(std::uint32_t) override { }
    void beginRenderPass(const Core::SharedPointer<RenderPass>& renderPass,
        const Core::SharedPointer<Framebuffer>& framebuffer, bool bundleContent) override;
    void endRenderPass() override;
    void pushConstants(const void*, std::uint64_t, std::uint64_t) override { }
    void memoryBarrier(std::uint32_t, std::uint32_t, std::uint32_t) override { }
    void bufferMemoryBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t, std::uint32_t, std::uint32_t,
        std::uint32_t, std::uint32_t, std::uint32_t) override
    {
    }
    void pushBufferTransitionBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t) override { }
    void popBufferTransitionBarrier() override { }
    void popTextureTransitionBarrier() override { }

    // Runs the recorded commands in order on a zeroed state; a raising command ends the run.
    void execute() const;

    CommandListType listType{};
    FunctionVector<void(SoftExecutionState&)> commands;

private:
    void record(SoftCommand&& command) { commands.add(std::move(command)); }
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
