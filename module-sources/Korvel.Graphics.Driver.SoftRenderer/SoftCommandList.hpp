// A command list that records each supported command as a closure over its arguments; the
// software queue runs the closures in order against a fresh execution state. Closures hold
// raw addresses and no references: what a list names must outlive its runs. Every operation
// answers 0: recording cannot fail.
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
    CommandResult reset(const Core::SharedPointer<CommandAllocator>& allocator,
        const Core::SharedPointer<PipelineState>& initialPipelineState) override;
    CommandResult close() override { return commandSucceeded; }
    CommandResult setShaderSignature(const Core::SharedPointer<ShaderSignature>&) override { return commandSucceeded; }
    // Software draws always cover the whole framebuffer.
    CommandResult setViewport(const Math::IntRectangle&) override { return commandSucceeded; }
    CommandResult setScissor(const Math::IntRectangle&) override { return commandSucceeded; }
    // Records graphics pipeline states only.
    CommandResult usePipelineState(const Core::SharedPointer<PipelineState>& pipelineState) override;
    CommandResult useVertexBinding(const Core::SharedPointer<VertexBinding>& binding) override;
    CommandResult useIndexBuffer(const Core::SharedPointer<Buffer>& buffer) override;
    CommandResult useIndexBufferAt(
        const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) override;
    CommandResult useShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) override;
    CommandResult useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) override;
    CommandResult drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) override;
    CommandResult drawArraysIndirect(std::uint64_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) override;
    CommandResult drawElementsIndirect(std::uint64_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>&) override { return commandSucceeded; }
    CommandResult dispatchComputeIndirect(std::uint64_t) override { return commandSucceeded; }
    CommandResult setStencilReference(std::uint32_t) override { return commandSucceeded; }
    CommandResult beginRenderPass(const Core::SharedPointer<RenderPass>& renderPass,
        const Core::SharedPointer<Framebuffer>& framebuffer, bool bundleContent) override;
    CommandResult endRenderPass() override;
    CommandResult pushConstants(const void*, std::uint64_t, std::uint64_t) override { return commandSucceeded; }
    CommandResult memoryBarrier(std::uint32_t, std::uint32_t, std::uint32_t) override { return commandSucceeded; }
    CommandResult bufferMemoryBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t, std::uint32_t, std::uint32_t,
        std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult pushBufferTransitionBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t) override
    {
        return commandSucceeded;
    }
    CommandResult popBufferTransitionBarrier() override { return commandSucceeded; }
    CommandResult popTextureTransitionBarrier() override { return commandSucceeded; }

    // Runs the recorded commands in order on a zeroed state; a raising command ends the run.
    void execute() const;

    CommandListType listType{};
    FunctionVector<void(SoftExecutionState&)> commands;

private:
    CommandResult record(SoftCommand&& command)
    {
        commands.add(std::move(command));
        return commandSucceeded;
    }
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
