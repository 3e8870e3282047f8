/*
 * Translates the command-list interface into calls on an orix command list, one device call per
 * method. Interface pointers become native handles through handleOf, 64-bit offsets and sizes are
 * narrowed to 32 bits, and the device's result goes back to the caller unchanged. A missing object
 * that a method needs is answered with ORIX_NULL_POINTER and a value too large for 32 bits with
 * ORIX_OUT_OF_BOUNDS, in both cases before the device is called. A list is reset with an
 * allocator, recorded into and then closed.
 */
#include "Korvel.Graphics.Driver.Orix/OrixCommandList.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixBuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixCommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixFramebuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixPipelineState.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixRenderPass.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixVertexBinding.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

// Tested before handleOf treats a state as an OrixPipelineState. reset takes a state of another
// kind as none, while usePipelineState refuses it.
bool isGraphicsOrCompute(const PipelineState& state)
{
    return state.isGraphicsPipelineState() || state.isComputePipelineState();
}

// x, y, width, height; the extent computed wide, so that no corner pair overflows.
struct RectangleArguments {
    std::int32_t x, y, width, height;
};

RectangleArguments argumentsOf(const Math::IntRectangle& rectangle)
{
    // Corners (10, 20) and (110, 70) become 10, 20, 100, 50. Nothing is clamped: a max.x of 5 with
    // a min.x of 10 is passed on as width -5.
    return {rectangle.min.x, rectangle.min.y, std::int32_t(std::int64_t(rectangle.max.x) - rectangle.min.x),
        std::int32_t(std::int64_t(rectangle.max.y) - rectangle.min.y)};
}

} // namespace

// The allocator is required, the state optional: a null state still resets the list.
CommandResult OrixCommandList::reset(const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>& state)
{
    if (!allocator)
        return ORIX_NULL_POINTER;
    // The empty handle passed when there is no usable state; static, so that it is made once and
    // outlives the reference below.
    static const OrixOwnedHandle<orix_pipeline_state> none;
    const OrixOwnedHandle<orix_pipeline_state>& pipeline =
        state && isGraphicsOrCompute(*state) ? handleOf<OrixPipelineState>(state) : none;
    return orixResetCommandList(handle().get(), handleOf<OrixCommandAllocator>(allocator), pipeline);
}

CommandResult OrixCommandList::close()
{
    return orixCloseCommandList(handle().get());
}

CommandResult OrixCommandList::setShaderSignature(const Pointer<ShaderSignature>& signature)
{
    if (!signature)
        return ORIX_NULL_POINTER;
    return orixSetShaderSignature(handle().get(), handleOf<OrixShaderSignature>(signature));
}

CommandResult OrixCommandList::setViewport(const Math::IntRectangle& rectangle)
{
    // The device call wants origin and size, not two corners. For the rectangle from (0, 0) to the
    // canvas extent, width and height equal that extent.
    const RectangleArguments r = argumentsOf(rectangle);
    return orixSetViewport(handle().get(), r.x, r.y, r.width, r.height);
}

CommandResult OrixCommandList::setScissor(const Math::IntRectangle& rectangle)
{
    const RectangleArguments r = argumentsOf(rectangle);
    return orixSetScissor(handle().get(), r.x, r.y, r.width, r.height);
}

CommandResult OrixCommandList::usePipelineState(const Pointer<PipelineState>& pipelineState)
{
    // A state that is neither graphics nor compute gets the same answer as a null one, so the
    // result does not tell the two apart.
    if (!pipelineState || !isGraphicsOrCompute(*pipelineState))
        return ORIX_NULL_POINTER;
    return orixUsePipelineState(handle().get(), handleOf<OrixPipelineState>(pipelineState));
}

CommandResult OrixCommandList::useVertexBinding(const Pointer<VertexBinding>& binding)
{
    if (!binding)
        return ORIX_NULL_POINTER;
    return orixUseVertexBinding(handle().get(), handleOf<OrixVertexBinding>(binding));
}

CommandResult OrixCommandList::useIndexBuffer(const Pointer<Buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // Passes neither an offset nor an index size; useIndexBufferAt is the call that takes both.
    return orixUseIndexBuffer(handle().get(), handleOf<OrixBuffer>(buffer));
}

CommandResult OrixCommandList::useIndexBufferAt(
    const Pointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // Cast unchecked, an offset of 4294967296 would become 0 and select the wrong indices. The
    // buffer is tested first, so a null buffer with such an offset answers ORIX_NULL_POINTER.
    if (!allFit32(offset))
        return ORIX_OUT_OF_BOUNDS;
    return orixUseIndexBufferAt(handle().get(), handleOf<OrixBuffer>(buffer), std::uint32_t(offset), indexSize);
}

CommandResult OrixCommandList::useShaderResources(const Pointer<ShaderResourceBinding>& binding)
{
    if (!binding)
        return ORIX_NULL_POINTER;
    return orixUseShaderResources(handle().get(), handleOf<OrixShaderResourceBinding>(binding));
}

// Takes the same kind of binding as useShaderResources but goes to a separate device call, so
// resources for a dispatch are set through this method.
CommandResult OrixCommandList::useComputeShaderResources(const Pointer<ShaderResourceBinding>& binding)
{
    if (!binding)
        return ORIX_NULL_POINTER;
    return orixUseComputeShaderResources(handle().get(), handleOf<OrixShaderResourceBinding>(binding));
}

CommandResult OrixCommandList::drawArrays(
    std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex, std::uint32_t baseInstance)
{
    return orixDrawArrays(handle().get(), vertexCount, instanceCount, firstVertex, baseInstance);
}

CommandResult OrixCommandList::drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount)
{
    // The offset is the one argument that needs the check, as drawCount is already 32 bits wide.
    if (!allFit32(offset))
        return ORIX_OUT_OF_BOUNDS;
    return orixDrawArraysIndirect(handle().get(), std::uint32_t(offset), drawCount);
}

CommandResult OrixCommandList::drawElements(std::uint32_t indexCount, std::uint32_t instanceCount,
    std::uint32_t firstIndex, std::int32_t baseVertex, std::uint32_t baseInstance)
{
    // baseVertex is the one signed argument and keeps its sign on the way, so a negative base
    // reaches the device as such.
    return orixDrawElements(handle().get(), indexCount, instanceCount, firstIndex, baseVertex, baseInstance);
}

CommandResult OrixCommandList::drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount)
{
    if (!allFit32(offset))
        return ORIX_OUT_OF_BOUNDS;
    return orixDrawElementsIndirect(handle().get(), std::uint32_t(offset), drawCount);
}

CommandResult OrixCommandList::dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts)
{
    // The counts go on in array order and are not tested, zero included.
    return orixDispatchCompute(handle().get(), groupCounts[0], groupCounts[1], groupCounts[2]);
}

CommandResult OrixCommandList::dispatchComputeIndirect(std::uint64_t offset)
{
    if (!allFit32(offset))
        return ORIX_OUT_OF_BOUNDS;
    return orixDispatchComputeIndirect(handle().get(), std::uint32_t(offset));
}

CommandResult OrixCommandList::setStencilReference(std::uint32_t reference)
{
    return orixSetStencilReference(handle().get(), reference);
}

CommandResult OrixCommandList::beginRenderPass(
    const Pointer<RenderPass>& renderPass, const Pointer<Framebuffer>& framebuffer, bool bundleContent)
{
    // Both are needed. On this answer no pass was begun, so the caller has to look at the result
    // before recording draws and endRenderPass.
    if (!renderPass || !framebuffer)
        return ORIX_NULL_POINTER;
    // The device call takes the flag as a number, 1 for bundle content and 0 otherwise.
    return orixBeginRenderPass(handle().get(), handleOf<OrixRenderPass>(renderPass),
        handleOf<OrixFramebuffer>(framebuffer), bundleContent ? 1 : 0);
}

CommandResult OrixCommandList::endRenderPass()
{
    return orixEndRenderPass(handle().get());
}

CommandResult OrixCommandList::pushConstants(const void* values, std::uint64_t size, std::uint64_t offset)
{
    if (!allFit32(size, offset))
        return ORIX_OUT_OF_BOUNDS;
    // The order changes here: this method takes size before offset, the device call offset before
    // size. Both are 32-bit after the casts, so swapping them would still compile.
    return orixPushConstants(handle().get(), std::uint32_t(offset), std::uint32_t(size), values);
}

CommandResult OrixCommandList::memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2)
{
    // The device call takes barrier2 ahead of barrier1, so arguments 1, 2, 3 arrive as 1, 3, 2 and
    // a fixed 0. They share one type, and the compiler would not notice a wrong order.
    return orixMemoryBarrier(handle().get(), barrier0, barrier2, barrier1, 0);
}

CommandResult OrixCommandList::bufferMemoryBarrier(const Pointer<Buffer>& buffer, std::uint32_t offset,
    std::uint32_t size, std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2, std::uint32_t barrier3)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // The same exchange of barrier1 and barrier2 as in memoryBarrier, with barrier3 in fourth
    // place. Offset and size move to the end; both are already 32 bits wide and need no range
    // check.
    return orixBufferMemoryBarrier(
        handle().get(), handleOf<OrixBuffer>(buffer), barrier0, barrier2, barrier1, barrier3, offset, size);
}

CommandResult OrixCommandList::pushBufferTransitionBarrier(const Pointer<Buffer>& buffer, std::uint32_t newUsage)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // Names the buffer and its new usage, whereas popBufferTransitionBarrier passes the list
    // handle alone, so the caller cannot choose there which buffer is meant.
    return orixPushBufferTransitionBarrier(handle().get(), handleOf<OrixBuffer>(buffer), newUsage);
}

CommandResult OrixCommandList::popBufferTransitionBarrier()
{
    return orixPopBufferTransitionBarrier(handle().get());
}

CommandResult OrixCommandList::popTextureTransitionBarrier()
{
    // Textures have a pop of their own; the one for buffers goes to a different device call and
    // does not stand in for it.
    return orixPopTextureTransitionBarrier(handle().get());
}

} // namespace Korvel::Graphics::Driver::Orix
