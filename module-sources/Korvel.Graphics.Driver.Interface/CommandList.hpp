// The recorder of GPU work: reset with an allocator, record, close, hand to a queue.
// Offsets and sizes are bytes, 64-bit. Every operation answers the code of the GPU layer
// (CommandResult); operations that no list carries out answer 0.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CommandResult.hpp"
#include "Korvel.Graphics.Driver.Interface/DeviceObjectDeclarations.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <array>
#include <cstdint>

namespace Korvel::Graphics::Driver {

// Operations without a body must be supplied by each concrete list. Those with a body record
// nothing and answer commandSucceeded, so a caller cannot tell from the code whether the work was
// done. A wrapper has to override these as well and forward them; otherwise the call ends here and
// never reaches the wrapped list.
class CommandList : public Core::Shareable {
    KORVEL_CLASS(CommandList, Core::Shareable)

public:
    // The list that does the recording: itself, or the list that a wrapper forwards to.
    virtual CommandList* getImplementationList() { return this; }
    // The initial pipeline state may be empty: resetWithoutPipelineState passes it that way, so
    // each implementation has to accept it.
    virtual CommandResult reset(const Core::SharedPointer<CommandAllocator>& allocator,
        const Core::SharedPointer<PipelineState>& initialPipelineState) = 0;
    virtual CommandResult close() = 0;
    virtual CommandResult setShaderSignature(const Core::SharedPointer<ShaderSignature>& signature) = 0;
    virtual CommandResult setViewport(const Math::IntRectangle& rectangle) = 0;
    virtual CommandResult setScissor(const Math::IntRectangle& rectangle) = 0;
    virtual CommandResult usePipelineState(const Core::SharedPointer<PipelineState>& pipelineState) = 0;
    virtual CommandResult useVertexBinding(const Core::SharedPointer<VertexBinding>& binding) = 0;
    virtual CommandResult useIndexBuffer(const Core::SharedPointer<Buffer>& buffer) = 0;
    // The offset is 64-bit, so positions beyond 4 GiB can be given. The index size is in bytes, so
    // 2 means 16-bit indices.
    virtual CommandResult useIndexBufferAt(
        const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) = 0;
    virtual CommandResult useDrawIndirectBuffer(const Core::SharedPointer<Buffer>&) { return commandSucceeded; }
    virtual CommandResult useComputeDispatchIndirectBuffer(const Core::SharedPointer<Buffer>&)
    {
        return commandSucceeded;
    }
    virtual CommandResult useShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) = 0;
    virtual CommandResult useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding) = 0;
    virtual CommandResult drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) = 0;
    // Takes an offset but no buffer, so the buffer has to be named beforehand through
    // useDrawIndirectBuffer.
    virtual CommandResult drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount) = 0;
    // The base vertex is signed and is added to each index that is read: with -4, index 6 fetches
    // vertex 2.
    virtual CommandResult drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) = 0;
    virtual CommandResult drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount) = 0;
    // The number of groups in each of three dimensions: {2, 3, 4} runs 24 groups.
    virtual CommandResult dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts) = 0;
    virtual CommandResult dispatchComputeIndirect(std::uint64_t offset) = 0;
    virtual CommandResult setStencilReference(std::uint32_t reference) = 0;
    virtual CommandResult executeBundle(const Core::SharedPointer<CommandList>&) { return commandSucceeded; }
    virtual CommandResult beginRenderPass(const Core::SharedPointer<RenderPass>& renderPass,
        const Core::SharedPointer<Framebuffer>& framebuffer, bool bundleContent) = 0;
    virtual CommandResult endRenderPass() = 0;
    virtual CommandResult resolveFramebuffer(
        const Core::SharedPointer<Framebuffer>&, const Core::SharedPointer<Framebuffer>&)
    {
        return commandSucceeded;
    }
    virtual CommandResult resolveTexture(const Core::SharedPointer<Texture>&, const Core::SharedPointer<Texture>&)
    {
        return commandSucceeded;
    }
    // The size comes before the offset, the reverse of bufferMemoryBarrier. Both have the same
    // type, so a swapped pair compiles.
    virtual CommandResult pushConstants(const void* values, std::uint64_t size, std::uint64_t offset) = 0;
    // The barrier values mean what the GPU layer gives them; a GPU driver passes memoryBarrier's on
    // as (barrier0, barrier2, barrier1) and bufferMemoryBarrier's as (barrier0, barrier2,
    // barrier1, barrier3, offset, size) after the buffer.
    virtual CommandResult memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2) = 0;
    // Offset and size are 32-bit here, unlike in the other operations, so the range has to stay
    // below 4 GiB. All six numbers share one type, and the compiler does not notice a wrong order.
    virtual CommandResult bufferMemoryBarrier(const Core::SharedPointer<Buffer>& buffer, std::uint32_t offset,
        std::uint32_t size, std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2,
        std::uint32_t barrier3) = 0;
    virtual CommandResult textureMemoryBarrier(const Core::SharedPointer<Texture>&) { return commandSucceeded; }
    virtual CommandResult pushBufferTransitionBarrier(
        const Core::SharedPointer<Buffer>& buffer, std::uint32_t newUsage) = 0;
    virtual CommandResult pushTextureTransitionBarrier(const Core::SharedPointer<Texture>&, std::uint32_t)
    {
        return commandSucceeded;
    }
    // Takes no buffer, so the transition it ends follows from the pushes before it. Pushes and
    // pops have to be kept in pairs.
    virtual CommandResult popBufferTransitionBarrier() = 0;
    // Has no default although its push has one, so even a list that ignores texture transitions
    // must supply it.
    virtual CommandResult popTextureTransitionBarrier() = 0;
    // This copy and the two below do nothing unless overridden: the destination keeps its content
    // while the caller sees success.
    virtual CommandResult copyBuffer(const Core::SharedPointer<Buffer>&, std::uint64_t,
        const Core::SharedPointer<Buffer>&, std::uint64_t, std::uint64_t)
    {
        return commandSucceeded;
    }
    virtual CommandResult copyBufferToTexture(const Core::SharedPointer<Buffer>&, const Core::SharedPointer<Texture>&)
    {
        return commandSucceeded;
    }
    virtual CommandResult copyTextureToBuffer(const Core::SharedPointer<Texture>&, const Core::SharedPointer<Buffer>&)
    {
        return commandSucceeded;
    }
    // reset without an initial pipeline state.
    virtual CommandResult resetWithoutPipelineState(const Core::SharedPointer<CommandAllocator>& allocator);
};

} // namespace Korvel::Graphics::Driver
