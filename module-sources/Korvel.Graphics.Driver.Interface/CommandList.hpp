// The recorder of GPU work: reset with an allocator, record, close, hand to a queue.
// Offsets and sizes are bytes, 64-bit.
#pragma once

#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <array>
#include <cstdint>

namespace Korvel::Graphics::Driver {

class CommandList : public Core::Shareable {
    KORVEL_CLASS(CommandList, Core::Shareable)

public:
    // The list that does the recording: itself, or the list that a wrapper forwards to.
    virtual CommandList* getImplementationList() { return this; }
    virtual void reset(const Core::SharedPointer<CommandAllocator>& allocator,
        const Core::SharedPointer<PipelineState>& initialPipelineState) = 0;
    virtual void close() = 0;
    virtual void setShaderSignature(const Core::SharedPointer<ShaderSignature>& signature) = 0;
    virtual void setViewport(const Math::IntRectangle& rectangle) = 0;
    virtual void setScissor(const Math::IntRectangle& rectangle) = 0;
    virtual void usePipelineState(const Core::SharedPointer<PipelineState>& pipelineState) = 0;
    virtual void useVertexBinding(const Core::SharedPointer<VertexBinding>& binding) = 0;
    virtual void useIndexBuffer(const Core::SharedPointer<Buffer>& buffer) = 0;
    virtual void useIndexBufferAt(
        const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) = 0;
    virtual void useDrawIndirectBuffer(const Core::SharedPointer<Buffer>&) { }
    virtual void useComputeDispatchIndirectBuffer(const Core::SharedPointer<Buffer>&) { }
    virtual void useShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) = 0;
    virtual void useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) = 0;
    virtual void drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) = 0;
    virtual void drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount) = 0;
    virtual void drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) = 0;
    virtual void drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount) = 0;
    virtual void dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts) = 0;
    virtual void dispatchComputeIndirect(std::uint64_t offset) = 0;
    virtual void setStencilReference(std::uint32_t reference) = 0;
    virtual void executeBundle(const Core::SharedPointer<CommandList>&) { }
    virtual void beginRenderPass(const Core::SharedPointer<RenderPass>& renderPass,
        const Core::SharedPointer<Framebuffer>& framebuffer, bool bundleContent) = 0;
    virtual void endRenderPass() = 0;
    virtual void resolveFramebuffer(const Core::SharedPointer<Framebuffer>&, const Core::SharedPointer<Framebuffer>&) {
    }
    virtual void resolveTexture(const Core::SharedPointer<Texture>&, const Core::SharedPointer<Texture>&) { }
    virtual void pushConstants(const void* values, std::uint64_t size, std::uint64_t offset) = 0;
    // The barrier values mean what the GPU layer gives them; a GPU driver passes memoryBarrier's on
    // as (barrier0, barrier2, barrier1) and bufferMemoryBarrier's as (barrier0, barrier2,
    // barrier1, barrier3, offset, size) after the buffer.
    virtual void memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2) = 0;
    virtual void bufferMemoryBarrier(const Core::SharedPointer<Buffer>& buffer, std::uint32_t offset,
        std::uint32_t size, std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2,
        std::uint32_t barrier3) = 0;
    virtual void textureMemoryBarrier(const Core::SharedPointer<Texture>&) { }
    virtual void pushBufferTransitionBarrier(const Core::SharedPointer<Buffer>& buffer, std::uint32_t newUsage) = 0;
    virtual void pushTextureTransitionBarrier(const Core::SharedPointer<Texture>&, std::uint32_t) { }
    virtual void popBufferTransitionBarrier() = 0;
    virtual void popTextureTransitionBarrier() = 0;
    virtual void copyBuffer(const Core::SharedPointer<Buffer>&, std::uint64_t, const Core::SharedPointer<Buffer>&,
        std::uint64_t, std::uint64_t)
    {
    }
    virtual void copyBufferToTexture(const Core::SharedPointer<Buffer>&, const Core::SharedPointer<Texture>&) { }
    virtual void copyTextureToBuffer(const Core::SharedPointer<Texture>&, const Core::SharedPointer<Buffer>&) { }
    // reset without an initial pipeline state.
    virtual void resetWithoutPipelineState(const Core::SharedPointer<CommandAllocator>& allocator);
};

} // namespace Korvel::Graphics::Driver
