/*
 * Wraps a command list and collects pipeline settings in one graphics and one compute description
 * instead of binding them at once. Setters write a field and drop the matching current pipeline;
 * draws and dispatches first flush, which asks the cache for a pipeline matching the description
 * and binds it on the wrapped list, and then pass the command on. A pipeline bound by the caller
 * sets an explicit flag that bypasses this lookup until something drops it. Attachment formats
 * come from the render pass, so blending has to be set after the pass begins.
 */
#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

// Any of the three pointers may be empty, as in a default-constructed tracker: each is tested
// before it is called through. They are taken by value and moved in, so a caller's temporary hands
// over its reference without a further copy.
StateTracker::StateTracker(
    Pointer<CommandList> commandList, Pointer<ShaderCache> shaderCache, Pointer<PipelineStateCache> pipelineStateCache)
    : commandList(std::move(commandList)), shaderCache(std::move(shaderCache)),
      pipelineStateCache(std::move(pipelineStateCache))
{
}

// Every command ends in the wrapped list; a tracker made without one records nothing.
template <auto Operation, class... Arguments>
CommandResult StateTracker::passOn(const Arguments&... arguments)
{
    if (!commandList)
        return commandSucceeded;
    // Operation is a member pointer fixed at compile time. Calling through it still dispatches
    // virtually, so the wrapped list's own override runs.
    return (commandList.get()->*Operation)(arguments...);
}

Core::SharedPointer<StateTracker> StateTracker::create()
{
    return Core::makeSharedObject<StateTracker>();
}

void StateTracker::initialize()
{
    graphicsDescription.initialize();
}

// Asks the wrapped list rather than answering it, so a tracker around another tracker still
// reaches the innermost list's answer. Null without a wrapped list.
CommandList* StateTracker::getImplementationList()
{
    return commandList ? commandList->getImplementationList() : nullptr;
}

CommandResult StateTracker::reset(
    const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>& initialPipelineState)
{
    const CommandResult result = passOn<&CommandList::reset>(allocator, initialPipelineState);
    // Runs even when the wrapped reset failed. initialPipelineState reaches the wrapped list only:
    // nothing is current afterwards, so a draw that follows directly looks its pipeline up from
    // the default description.
    resetState();
    return result;
}

CommandResult StateTracker::close()
{
    return passOn<&CommandList::close>();
}

// One signature serves both descriptions, so both pipelines are dropped. There is no comparison
// with the stored value: setting the same signature again also drops them, explicit ones included.
CommandResult StateTracker::setShaderSignature(const Pointer<ShaderSignature>& signature)
{
    const CommandResult result = passOn<&CommandList::setShaderSignature>(signature);
    graphicsDescription.shaderSignature = signature;
    dropGraphicsPipeline();
    computeDescription.shaderSignature = signature;
    dropComputePipeline();
    return result;
}

CommandResult StateTracker::setViewport(const Math::IntRectangle& rectangle)
{
    return passOn<&CommandList::setViewport>(rectangle);
}

CommandResult StateTracker::setScissor(const Math::IntRectangle& rectangle)
{
    return passOn<&CommandList::setScissor>(rectangle);
}

// Makes the caller's pipeline the explicit one of its kind. The descriptions are not updated from
// it, so once a setter drops it, the next flush builds from the values tracked before, not from
// the settings of this pipeline.
CommandResult StateTracker::usePipelineState(const Pointer<PipelineState>& pipelineState)
{
    const CommandResult result = passOn<&CommandList::usePipelineState>(pipelineState);
    // Null is still passed on to the wrapped list, but leaves the tracked pipelines and flags as
    // they were.
    if (!pipelineState)
        return result;
    if (pipelineState->isGraphicsPipelineState()) {
        currentGraphicsPipeline = pipelineState;
        explicitGraphicsPipeline = true;
    } else if (pipelineState->isComputePipelineState()) {
        currentComputePipeline = pipelineState;
        explicitComputePipeline = true;
    }
    return result;
}

CommandResult StateTracker::useVertexBinding(const Pointer<VertexBinding>& binding)
{
    const CommandResult result = passOn<&CommandList::useVertexBinding>(binding);
    // The layout is part of the pipeline, so it follows the binding; a null binding clears it.
    // This counts as a setter: calling usePipelineState(P) and then useVertexBinding drops P even
    // if the layout is unchanged, while the reverse order keeps P for the draw.
    setVertexLayout(binding ? binding->getVertexLayout() : Pointer<VertexLayout>());
    return result;
}

CommandResult StateTracker::useIndexBuffer(const Pointer<Buffer>& buffer)
{
    return passOn<&CommandList::useIndexBuffer>(buffer);
}

CommandResult StateTracker::useIndexBufferAt(
    const Pointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize)
{
    return passOn<&CommandList::useIndexBufferAt>(buffer, offset, indexSize);
}

CommandResult StateTracker::useDrawIndirectBuffer(const Pointer<Buffer>& buffer)
{
    return passOn<&CommandList::useDrawIndirectBuffer>(buffer);
}

CommandResult StateTracker::useComputeDispatchIndirectBuffer(const Pointer<Buffer>& buffer)
{
    return passOn<&CommandList::useComputeDispatchIndirectBuffer>(buffer);
}

CommandResult StateTracker::useShaderResources(const Pointer<ShaderResourceBinding>& binding)
{
    return passOn<&CommandList::useShaderResources>(binding);
}

CommandResult StateTracker::useComputeShaderResources(const Pointer<ShaderResourceBinding>& binding)
{
    return passOn<&CommandList::useComputeShaderResources>(binding);
}

// The four draw methods share this shape. The flush comes first because the pipeline must be bound
// on the wrapped list before the draw is recorded there.
CommandResult StateTracker::drawArrays(
    std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex, std::uint32_t baseInstance)
{
    if (!flushGraphicsPipeline())
        return commandSucceeded;
    return passOn<&CommandList::drawArrays>(vertexCount, instanceCount, firstVertex, baseInstance);
}

CommandResult StateTracker::drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount)
{
    if (!flushGraphicsPipeline())
        return commandSucceeded;
    return passOn<&CommandList::drawArraysIndirect>(offset, drawCount);
}

CommandResult StateTracker::drawElements(std::uint32_t indexCount, std::uint32_t instanceCount,
    std::uint32_t firstIndex, std::int32_t baseVertex, std::uint32_t baseInstance)
{
    if (!flushGraphicsPipeline())
        return commandSucceeded;
    return passOn<&CommandList::drawElements>(indexCount, instanceCount, firstIndex, baseVertex, baseInstance);
}

CommandResult StateTracker::drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount)
{
    if (!flushGraphicsPipeline())
        return commandSucceeded;
    return passOn<&CommandList::drawElementsIndirect>(offset, drawCount);
}

// Depends on the compute side only; the graphics description plays no part. When the flush binds a
// looked-up pipeline, it also drops the current graphics one.
CommandResult StateTracker::dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts)
{
    if (!flushComputePipeline())
        return commandSucceeded;
    return passOn<&CommandList::dispatchCompute>(groupCounts);
}

CommandResult StateTracker::dispatchComputeIndirect(std::uint64_t offset)
{
    if (!flushComputePipeline())
        return commandSucceeded;
    return passOn<&CommandList::dispatchComputeIndirect>(offset);
}

CommandResult StateTracker::setStencilReference(std::uint32_t reference)
{
    return passOn<&CommandList::setStencilReference>(reference);
}

CommandResult StateTracker::executeBundle(const Pointer<CommandList>& bundle)
{
    return passOn<&CommandList::executeBundle>(bundle);
}

CommandResult StateTracker::beginRenderPass(
    const Pointer<RenderPass>& renderPass, const Pointer<Framebuffer>& framebuffer, bool bundleContent)
{
    const CommandResult result = passOn<&CommandList::beginRenderPass>(renderPass, framebuffer, bundleContent);
    // The attachments are rebuilt from nothing for each pass, so blending set earlier goes with
    // the old entries. With a null render pass the description keeps no colour attachments and a
    // depth-stencil format of 0.
    graphicsDescription.removeAllColorAttachments();
    graphicsDescription.depthStencilFormat = 0;
    if (renderPass) {
        const std::span<const std::uint32_t> formats = renderPass->getColorAttachmentFormats();
        graphicsDescription.colorAttachments.reserve(formats.size());
        // Attachments keep the order of the render pass: formats {A, B} give entry 0 format A and
        // entry 1 format B.
        for (std::uint32_t format : formats)
            graphicsDescription.addColorAttachment(format);
        graphicsDescription.depthStencilFormat = renderPass->getDepthStencilAttachmentFormat();
    }
    // Unconditional, so beginning a pass with the same formats still drops the pipeline, and one
    // bound explicitly before the pass is no longer used by its draws.
    dropGraphicsPipeline();
    return result;
}

// The formats of the finished pass stay in the graphics description until the next beginRenderPass
// or resetState.
CommandResult StateTracker::endRenderPass()
{
    return passOn<&CommandList::endRenderPass>();
}

CommandResult StateTracker::resolveFramebuffer(const Pointer<Framebuffer>& target, const Pointer<Framebuffer>& source)
{
    return passOn<&CommandList::resolveFramebuffer>(target, source);
}

CommandResult StateTracker::resolveTexture(const Pointer<Texture>& target, const Pointer<Texture>& source)
{
    return passOn<&CommandList::resolveTexture>(target, source);
}

CommandResult StateTracker::pushConstants(const void* values, std::uint64_t size, std::uint64_t offset)
{
    return passOn<&CommandList::pushConstants>(values, size, offset);
}

CommandResult StateTracker::memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2)
{
    return passOn<&CommandList::memoryBarrier>(barrier0, barrier1, barrier2);
}

CommandResult StateTracker::bufferMemoryBarrier(const Pointer<Buffer>& buffer, std::uint32_t offset, std::uint32_t size,
    std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2, std::uint32_t barrier3)
{
    return passOn<&CommandList::bufferMemoryBarrier>(buffer, offset, size, barrier0, barrier1, barrier2, barrier3);
}

CommandResult StateTracker::textureMemoryBarrier(const Pointer<Texture>& texture)
{
    return passOn<&CommandList::textureMemoryBarrier>(texture);
}

CommandResult StateTracker::pushBufferTransitionBarrier(const Pointer<Buffer>& buffer, std::uint32_t newUsage)
{
    return passOn<&CommandList::pushBufferTransitionBarrier>(buffer, newUsage);
}

CommandResult StateTracker::pushTextureTransitionBarrier(const Pointer<Texture>& texture, std::uint32_t newUsage)
{
    return passOn<&CommandList::pushTextureTransitionBarrier>(texture, newUsage);
}

CommandResult StateTracker::popBufferTransitionBarrier()
{
    return passOn<&CommandList::popBufferTransitionBarrier>();
}

CommandResult StateTracker::popTextureTransitionBarrier()
{
    return passOn<&CommandList::popTextureTransitionBarrier>();
}

CommandResult StateTracker::copyBuffer(const Pointer<Buffer>& source, std::uint64_t sourceOffset,
    const Pointer<Buffer>& destination, std::uint64_t destinationOffset, std::uint64_t size)
{
    return passOn<&CommandList::copyBuffer>(source, sourceOffset, destination, destinationOffset, size);
}

CommandResult StateTracker::copyBufferToTexture(const Pointer<Buffer>& source, const Pointer<Texture>& destination)
{
    return passOn<&CommandList::copyBufferToTexture>(source, destination);
}

CommandResult StateTracker::copyTextureToBuffer(const Pointer<Texture>& source, const Pointer<Buffer>& destination)
{
    return passOn<&CommandList::copyTextureToBuffer>(source, destination);
}

// Replaces the colour attachments and depth-stencil format along with everything else, so formats
// taken from a render pass are gone until another one begins.
void StateTracker::resetState()
{
    graphicsDescription = PipelineStateDescription::withDefaults();
    currentGraphicsPipeline.reset();
    computeDescription = {};
    currentComputePipeline.reset();
}

// Clears pointer and flag together, leaving the next draw to look a pipeline up. The description
// is not touched, and calling it twice does no harm.
void StateTracker::dropGraphicsPipeline()
{
    currentGraphicsPipeline.reset();
    explicitGraphicsPipeline = false;
}

void StateTracker::dropComputePipeline()
{
    currentComputePipeline.reset();
    explicitComputePipeline = false;
}

// A value equal to the stored one keeps the current pipeline, unless that was bound explicitly.
// Pointers compare by owner; floats compare ordered, so setting a NaN always counts as a change.
template <class T>
void StateTracker::changeGraphics(T& field, const T& value)
{
    // With no pipeline current there is nothing to keep, so the value is written without
    // comparing. Example: after a draw, setting the stored cull mode again returns here; setting
    // another one stores it and drops the pipeline, and a second setter before the next draw then
    // always writes.
    if (!explicitGraphicsPipeline && currentGraphicsPipeline && field == value)
        return;
    field = value;
    dropGraphicsPipeline();
}

void StateTracker::setVertexStage(const Pointer<ShaderStageHandle>& stage)
{
    changeGraphics(graphicsDescription.vertexStage, stage);
}

void StateTracker::setFragmentStage(const Pointer<ShaderStageHandle>& stage)
{
    changeGraphics(graphicsDescription.fragmentStage, stage);
}

// The third, fourth and fifth stages land in the geometry, tessellation control and tessellation
// evaluation fields, in that order. Keep this mapping in step with the entry-point variants, which
// call these setters.
void StateTracker::setThirdStage(const Pointer<ShaderStageHandle>& stage)
{
    changeGraphics(graphicsDescription.geometryStage, stage);
}

void StateTracker::setFourthStage(const Pointer<ShaderStageHandle>& stage)
{
    changeGraphics(graphicsDescription.tessellationControlStage, stage);
}

void StateTracker::setFifthStage(const Pointer<ShaderStageHandle>& stage)
{
    changeGraphics(graphicsDescription.tessellationEvaluationStage, stage);
}

void StateTracker::setComputeStage(const Pointer<ShaderStageHandle>& stage)
{
    // The same rule as changeGraphics, written out for the compute side: an equal stage keeps a
    // looked-up pipeline but still drops an explicit one.
    if (!explicitComputePipeline && currentComputePipeline && computeDescription.computeStage == stage)
        return;
    computeDescription.computeStage = stage;
    dropComputePipeline();
}

namespace {

// Gives an empty stage when either pointer is null. Without a shader cache, therefore, setting any
// entry point clears the stage just as a null entry point does.
Core::SharedPointer<ShaderStageHandle> stageFor(ShaderCache* cache, const ShaderEntryPoint* entryPoint)
{
    if (entryPoint == nullptr || cache == nullptr)
        return {};
    return cache->getOrCreateStageForEntryPoint(entryPoint);
}

} // namespace

// The entry-point variants go through the plain setters, which are virtual, so an override of
// setVertexStage sees these changes too and the keep-or-drop rule stays in one place.
void StateTracker::setVertexStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setVertexStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setFragmentStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setFragmentStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setThirdStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setThirdStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setFourthStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setFourthStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setFifthStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setFifthStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setComputeStageFromEntryPoint(const ShaderEntryPoint* entryPoint)
{
    setComputeStage(stageFor(shaderCache.get(), entryPoint));
}

void StateTracker::setFrontFace(FrontFace frontFace)
{
    changeGraphics(graphicsDescription.frontFace, frontFace);
}

void StateTracker::setCullMode(CullMode cullMode)
{
    changeGraphics(graphicsDescription.cullMode, cullMode);
}

void StateTracker::setPolygonMode(PolygonMode polygonMode)
{
    changeGraphics(graphicsDescription.polygonMode, polygonMode);
}

void StateTracker::setPrimitiveType(PrimitiveTopology topology)
{
    changeGraphics(graphicsDescription.primitiveTopology, topology);
}

// Works on the attachments present now; with none, the state is stored nowhere and a later pass
// does not pick it up. It only ever switches blending on.
void StateTracker::setBlendingState(const Raster::BlendingState& blending)
{
    // Needed ahead of the loop: if every attachment already matches, or there are none, the loop
    // drops nothing, yet an explicit pipeline must give way to any setter.
    if (explicitGraphicsPipeline)
        dropGraphicsPipeline();
    for (PipelineAttachmentState& attachment : graphicsDescription.colorAttachments) {
        // An attachment counts as unchanged only if blending is already enabled with an equal
        // state. With two attachments of which the first matches, only the second is written and
        // the pipeline is dropped; if both match, a looked-up pipeline stays current.
        if (attachment.blendingEnabled && attachment.blending == blending)
            continue;
        attachment.blendingEnabled = true;
        attachment.blending = blending;
        dropGraphicsPipeline();
    }
}

void StateTracker::setDepthTestEnabled(bool enabled)
{
    changeGraphics(graphicsDescription.depthTestEnabled, enabled);
}

void StateTracker::setDepthWriteEnabled(bool enabled)
{
    changeGraphics(graphicsDescription.depthWriteEnabled, enabled);
}

void StateTracker::setDepthFunction(CompareFunction function)
{
    changeGraphics(graphicsDescription.depthFunction, function);
}

// 0.0f and -0.0f compare equal, so while a looked-up pipeline is current, changing one into the
// other keeps the stored value. The same holds for the slope factor and the clamp.
void StateTracker::setDepthBiasConstantFactor(float factor)
{
    changeGraphics(graphicsDescription.depthBiasConstantFactor, factor);
}

void StateTracker::setDepthBiasSlopeFactor(float factor)
{
    changeGraphics(graphicsDescription.depthBiasSlopeFactor, factor);
}

void StateTracker::setDepthBiasClamp(float clamp)
{
    changeGraphics(graphicsDescription.depthBiasClamp, clamp);
}

void StateTracker::setVertexLayout(const Pointer<VertexLayout>& layout)
{
    changeGraphics(graphicsDescription.vertexLayout, layout);
}

// Makes sure a graphics pipeline is bound before a draw; false means that none could be had and
// the draw must be skipped.
bool StateTracker::flushGraphicsPipeline()
{
    // An explicit state counts only while it is still current: resetState drops it but keeps
    // the flag, and a draw after that must not go out without any pipeline.
    if (explicitGraphicsPipeline && currentGraphicsPipeline)
        return true;
    // Reached by every draw without an explicit pipeline, even if no setter ran since the last
    // one: two draws in a row make two lookups and two binds.
    currentGraphicsPipeline = pipelineStateCache
                                  ? pipelineStateCache->getOrCreateGraphicsPipelineState(graphicsDescription)
                                  : Pointer<PipelineState>();
    // The description is kept and the compute side is left alone, so a later draw tries the lookup
    // again.
    if (!currentGraphicsPipeline)
        return false;
    explicitGraphicsPipeline = false;
    // Uses passOn and not this class's usePipelineState, which would set the explicit flag and
    // make later draws skip the lookup.
    passOn<&CommandList::usePipelineState>(currentGraphicsPipeline);
    // Clears the compute pointer and its flag, so a dispatch after this draw looks up and binds a
    // pipeline from computeDescription. A draw that returned early with an explicit pipeline does
    // not get here.
    dropComputePipeline();
    return true;
}

// The compute counterpart of flushGraphicsPipeline, with the same early return, lookup and result.
bool StateTracker::flushComputePipeline()
{
    if (explicitComputePipeline && currentComputePipeline)
        return true;
    currentComputePipeline = pipelineStateCache
                                 ? pipelineStateCache->getOrCreateComputePipelineState(computeDescription)
                                 : Pointer<PipelineState>();
    if (!currentComputePipeline)
        return false;
    explicitComputePipeline = false;
    passOn<&CommandList::usePipelineState>(currentComputePipeline);
    // Mirrors the graphics flush: the draw after this dispatch has to look up and bind its
    // pipeline again.
    dropGraphicsPipeline();
    return true;
}

Core::SharedPointer<StateTracker> createStateTracker(
    RenderingDevice& device, CommandListType listType, const Core::SharedPointer<CommandAllocator>& allocator)
{
    Core::SharedPointer<CommandList> list = device.createCommandListWithoutPipelineState(listType, allocator);
    // Checked before the tracker is made, since a tracker without a list would accept commands and
    // record nothing.
    if (!list)
        return {};
    // The list moves into the tracker, while the caches come from the device. If the device has no
    // pipeline-state cache, only draws and dispatches with an explicit pipeline go through.
    return Core::makeSharedObject<StateTracker>(
        std::move(list), device.getShaderCache(), device.getPipelineStateCache());
}

} // namespace Korvel::Graphics::Driver
