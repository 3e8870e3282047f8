/*
 * Records graphics commands as closures and replays them in order against one execution state. The
 * recording methods check and cast their arguments at once, but binding, clearing and drawing
 * happen only in execute. Closures hold raw pointers and take no reference, so pipeline states,
 * bindings, buffers, passes and framebuffers must outlive the last execution. State commands
 * overwrite fields that later draws read, so a draw sees whatever was set before it in the same
 * list. An object of a foreign type is skipped, yet success is returned.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftDrawPath.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftPipelineState.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderPass.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderSignature.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"

#include "Korvel.Core/Assertion.hpp"
#include "Korvel.Core/Raise.hpp"

#include <algorithm>
#include <cstring>

#include <emmintrin.h>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// Fills a 32-bit float depth buffer with the clear depth; other depth formats get the
// colour fill's packing.
void clearDepth(Raster::PixelSurface& surface, float depth)
{
    // The fast path below writes whole 32-bit words, so it needs four-byte pixels, memory to write
    // to and one of these three formats.
    if (surface.bytesPerPixel != sizeof(float) || surface.pixels == nullptr ||
        !(surface.pixelFormat == Raster::PixelFormat::D32_FLOAT ||
            surface.pixelFormat == Raster::PixelFormat::R32_FLOAT ||
            surface.pixelFormat == Raster::PixelFormat::R32_TYPELESS)) {
        surface.fill({depth, depth, depth, depth});
        return;
    }
    // The float's bit pattern is stored, not a converted integer: depth 1.0 becomes 0x3F800000.
    std::uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    const __m128i pattern = _mm_set1_epi32(int(bits));
    // The bounds as locals: the stores could otherwise reach the surface's fields, and they
    // would be read again after each.
    const Math::IntRectangle bounds = surface.bounds;
    for (std::int32_t y = bounds.min.y; y < bounds.max.y; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(surface.pixels + std::ptrdiff_t(y) * surface.pitch);
        std::int32_t x = bounds.min.x;
        // Four pixels go per store, and the fill below takes the remainder: for x from 0 to 10,
        // stores start at 0 and 4, leaving 8 and 9. The stores are unaligned because a row may
        // start at any x.
        for (; x + 4 <= bounds.max.x; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), pattern);
        std::fill(row + x, row + bounds.max.x, bits);
    }
}

Math::IntRectangle surfaceArea(const Raster::PixelSurface& surface)
{
    return {{0, 0}, surface.extent};
}

// Runs during execution, so clears take their place among the recorded draws. The clip starts as
// the framebuffer's size and shrinks with each attached surface: an 800x600 framebuffer with a
// 640x600 view clips to 640x600.
void beginPass(SoftExecutionState& state, SoftRenderPass* pass, SoftFramebuffer* framebuffer)
{
    state.renderPass = pass;
    state.framebuffer = framebuffer;
    state.width = framebuffer->width;
    state.height = framebuffer->height;
    // A framebuffer larger than its views draws only where the views have pixels.
    Math::IntRectangle clip{{0, 0}, {std::int32_t(state.width), std::int32_t(state.height)}};
    // Attachments beyond maximumColorTargets are ignored, which keeps the index inside the state's
    // surface array.
    state.colorTargetCount = std::uint32_t(std::min<std::uint64_t>(pass->colorAttachments.size(), maximumColorTargets));
    for (std::uint32_t i = 0; i < state.colorTargetCount; ++i) {
        KORVEL_CHECK(i < pass->colorAttachments.size());
        KORVEL_CHECK(i < framebuffer->colorViews.size());
        state.colorSurfaces[i] = framebuffer->colorViews.at(i)->surface;
        clip = clip.intersectionWith(surfaceArea(state.colorSurfaces[i]));
        const RenderPassAttachmentDescription& attachment = pass->colorAttachments.at(i);
        // The clear isn't given the clip, which is still being narrowed at this point.
        if (attachment.beginAction == AttachmentAction::Clear)
            state.colorSurfaces[i].fill(attachment.clearValue);
    }
    state.hasDepthSurface = pass->hasDepthStencil;
    if (pass->hasDepthStencil) {
        // A missing view stores an empty surface, so one left by an earlier pass in the list
        // cannot be reused.
        state.depthSurface =
            framebuffer->depthStencilView ? framebuffer->depthStencilView->surface : Raster::PixelSurface{};
        // A surface without pixels must not narrow the clip, or a missing depth view could also
        // cut off colour drawing.
        if (state.depthSurface.pixels != nullptr)
            clip = clip.intersectionWith(surfaceArea(state.depthSurface));
        if (pass->depthStencilAttachment.beginAction == AttachmentAction::Clear)
            clearDepth(state.depthSurface, pass->depthStencilAttachment.clearDepth);
    }
    state.clipBounds = clip;
}

// Puts the binding's address array into its bank and leaves the other banks as they were. Only the
// pointer is stored, so the array must stay in place until the draws that use it have run.
void installBinding(void* const* (&table)[maximumBindingBanks], const SoftShaderResourceBinding& binding)
{
    KORVEL_CHECK(!binding.addresses.isEmpty());
    if (binding.bankIndex >= maximumBindingBanks)
        Core::raiseIndexOutOfBounds();
    table[binding.bankIndex] = binding.addresses.data();
}

} // namespace

CommandResult SoftCommandList::reset(
    const Core::SharedPointer<CommandAllocator>&, const Core::SharedPointer<PipelineState>&)
{
    // Destroys the recorded closures. Both parameters are ignored, so a pipeline state has to be
    // set again by usePipelineState.
    commands.resize(0);
    return commandSucceeded;
}

CommandResult SoftCommandList::usePipelineState(const Core::SharedPointer<PipelineState>& pipelineState)
{
    // Null and non-graphics states record nothing, so the previously set pipeline state stays in
    // force.
    if (!pipelineState || !pipelineState->isGraphicsPipelineState())
        return commandSucceeded;
    auto* softState = dynamic_cast<SoftPipelineState*>(pipelineState.get());
    if (softState == nullptr)
        return commandSucceeded;
    return record([softState](SoftExecutionState& state) { state.pipelineState = softState; });
}

CommandResult SoftCommandList::useVertexBinding(const Core::SharedPointer<VertexBinding>& binding)
{
    auto* softBinding = dynamic_cast<SoftVertexBinding*>(binding.get());
    if (softBinding == nullptr)
        return commandSucceeded;
    return record([softBinding](SoftExecutionState& state) { state.vertexBinding = softBinding; });
}

CommandResult SoftCommandList::useIndexBuffer(const Core::SharedPointer<Buffer>& buffer)
{
    // The stride is read through the pointer below, so null must be caught here; the other setters
    // rely on dynamic_cast turning null into null.
    if (!buffer)
        return commandSucceeded;
    return useIndexBufferAt(buffer, 0, buffer->getStride());
}

CommandResult SoftCommandList::useIndexBufferAt(
    const Core::SharedPointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize)
{
    auto* softBuffer = dynamic_cast<SoftBuffer*>(buffer.get());
    if (softBuffer == nullptr)
        return commandSucceeded;
    const std::uint64_t size = softBuffer->getSize();
    // A 1000-byte buffer at offset 600 leaves 400 bytes, while offset 1000 or more gives null and
    // 0. The address is fixed at recording but the contents are read at execution, so uploads made
    // in between are seen.
    const std::uint8_t* data = offset < size ? softBuffer->data() + offset : nullptr;
    const std::uint64_t available = offset < size ? size - offset : 0;
    // On a 64-bit target these captures and the closure class pointer fill exactly the 32 inline
    // bytes of a Function; one more captured pointer would move each such command to the heap.
    return record([data, available, indexSize](SoftExecutionState& state) {
        state.indexData = data;
        state.indexSize = indexSize;
        state.indexDataSize = available;
    });
}

CommandResult SoftCommandList::useShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding)
{
    auto* softBinding = dynamic_cast<SoftShaderResourceBinding*>(binding.get());
    if (softBinding == nullptr)
        return commandSucceeded;
    return record([softBinding](SoftExecutionState& state) { installBinding(state.graphicsBindings, *softBinding); });
}

CommandResult SoftCommandList::useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>& binding)
{
    auto* softBinding = dynamic_cast<SoftShaderResourceBinding*>(binding.get());
    if (softBinding == nullptr)
        return commandSucceeded;
    return record([softBinding](SoftExecutionState& state) { installBinding(state.computeBindings, *softBinding); });
}

CommandResult SoftCommandList::drawArrays(
    std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex, std::uint32_t baseInstance)
{
    // The counts are captured by value, while pipeline, bindings and targets come from the state
    // at execution.
    return record([=](SoftExecutionState& state) {
        drawTriangleArrays(state, vertexCount, instanceCount, firstVertex, baseInstance);
    });
}

CommandResult SoftCommandList::drawElements(std::uint32_t indexCount, std::uint32_t instanceCount,
    std::uint32_t firstIndex, std::int32_t baseVertex, std::uint32_t baseInstance)
{
    return record([=](SoftExecutionState& state) {
        drawIndexedTriangles(state, indexCount, instanceCount, firstIndex, baseVertex, baseInstance);
    });
}

CommandResult SoftCommandList::beginRenderPass(
    const Core::SharedPointer<RenderPass>& renderPass, const Core::SharedPointer<Framebuffer>& framebuffer, bool)
{
    auto* pass = dynamic_cast<SoftRenderPass*>(renderPass.get());
    auto* target = dynamic_cast<SoftFramebuffer*>(framebuffer.get());
    // If either cast fails, no pass begins, and later draws run with the pass state already there.
    if (pass == nullptr || target == nullptr)
        return commandSucceeded;
    return record([pass, target](SoftExecutionState& state) { beginPass(state, pass, target); });
}

CommandResult SoftCommandList::endRenderPass()
{
    return record([](SoftExecutionState& state) {
        // Only these two pointers are cleared; surfaces, clip, pipeline state and bindings carry
        // over to the next commands.
        state.renderPass = nullptr;
        state.framebuffer = nullptr;
    });
}

void SoftCommandList::execute() const
{
    // Each execution starts from a new state, so nothing set by another list or an earlier run
    // carries over. The commands are kept, so a list can run again until reset.
    SoftExecutionState state;
    for (const SoftCommand& command : commands)
        command.call(state);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
