// A command list of the Orix device: each operation is one call of the C interface with this
// list's handle first and the handles of its object arguments, answering the driver's code.
// An operation whose required object is empty makes no call and answers ORIX_NULL_POINTER;
// 64-bit offsets and sizes beyond 32 bits make no call and answer ORIX_OUT_OF_BOUNDS. The
// operations the C interface offers no meaning for here do nothing and answer 0.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixCommandList final : public CommandList, public OrixHandleOwner<orix_command_list> {
    KORVEL_CLASS(OrixCommandList, CommandList)

public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    // A pipeline state that is neither graphics nor compute is passed as none.
    CommandResult reset(const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>& state) override;
    CommandResult close() override;
    CommandResult setShaderSignature(const Pointer<ShaderSignature>& signature) override;
    // x and y from the minimum corner, width and height its extent.
    CommandResult setViewport(const Math::IntRectangle& rectangle) override;
    CommandResult setScissor(const Math::IntRectangle& rectangle) override;
    CommandResult usePipelineState(const Pointer<PipelineState>& pipelineState) override;
    CommandResult useVertexBinding(const Pointer<VertexBinding>& binding) override;
    CommandResult useIndexBuffer(const Pointer<Buffer>& buffer) override;
    CommandResult useIndexBufferAt(
        const Pointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) override;
    CommandResult useShaderResources(const Pointer<ShaderResourceBinding>& binding) override;
    CommandResult useComputeShaderResources(const Pointer<ShaderResourceBinding>& binding) override;
    CommandResult drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) override;
    CommandResult drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount) override;
    CommandResult drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) override;
    CommandResult drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount) override;
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts) override;
    CommandResult dispatchComputeIndirect(std::uint64_t offset) override;
    CommandResult setStencilReference(std::uint32_t reference) override;
    // Only with both a render pass and a framebuffer.
    CommandResult beginRenderPass(
        const Pointer<RenderPass>& renderPass, const Pointer<Framebuffer>& framebuffer, bool bundleContent) override;
    CommandResult endRenderPass() override;
    // The C call takes offset, size, values.
    CommandResult pushConstants(const void* values, std::uint64_t size, std::uint64_t offset) override;
    // Passed on as (barrier0, barrier2, barrier1, 0): the C call has a fourth value that the
    // device interface does not carry.
    CommandResult memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2) override;
    // Passed on as (buffer, barrier0, barrier2, barrier1, barrier3, offset, size).
    CommandResult bufferMemoryBarrier(const Pointer<Buffer>& buffer, std::uint32_t offset, std::uint32_t size,
        std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2, std::uint32_t barrier3) override;
    CommandResult pushBufferTransitionBarrier(const Pointer<Buffer>& buffer, std::uint32_t newUsage) override;
    CommandResult popBufferTransitionBarrier() override;
    CommandResult popTextureTransitionBarrier() override;
};

} // namespace Korvel::Graphics::Driver::Orix
