/*
 * Collects pipeline settings and binds pipeline states lazily. The setters write into a graphics
 * and a compute description and raise that side's dirty flag; apart from the shader signature,
 * they record nothing. A draw or dispatch asks the cache for the pipeline state that matches its
 * description, binds it to the current command list and then records the operation. Viewport,
 * copy, barrier and similar calls go straight to the list. beginRecordingCommands has to come
 * first, since the recording calls answer ORIX_INVALID_OPERATION while there is no current list.
 */
#include "Common/AbstractStateTracker.hpp"

#include "CInterface/Handles.hpp"
#include "Common/StateTrackerCache.hpp"

#include <array>
#include <string_view>

namespace OrixCommon {
namespace {

// Stores a value that differs from the field; answers whether it did.
template <class Field, class Value>
bool change(Field& field, const Value& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Flags are compared as given and stored as 0 or 1.
template <class Field>
bool changeFlag(Field& field, orix_bool value)
{
    // A value of 2 over a stored 1 counts as a change although the field stays 1; the next draw
    // then asks the cache once more.
    if (value == static_cast<orix_bool>(field))
        return false;
    field = static_cast<Field>(value != 0);
    return true;
}

// Bias values compare by their bits, as in the description's own equality.
bool changeFloat(float& field, float value)
{
    // By bits a repeated NaN equals itself and does not count as a change, while 0.0 and -0.0
    // differ.
    if (floatBits(field) == floatBits(value))
        return false;
    field = value;
    return true;
}

} // namespace

// The parameters hide the members of the same names, so each std::move takes from the parameter.
// The queue may be empty; endRecordingAndFlushCommands then refuses to run.
AbstractStateTracker::AbstractStateTracker(orix::ref<orix::state_tracker_cache> stateTrackerCache,
    orix::ref<orix::device> device, orix_command_list_type commandListType, orix::ref<orix::command_queue> commandQueue)
    : device(std::move(device)), stateTrackerCache(std::move(stateTrackerCache)), commandListType(commandListType),
      commandQueue(std::move(commandQueue))
{
}

orix_error AbstractStateTracker::beginRecordingCommands()
{
    // The list goes first: when it cannot be reset, the error returns before the descriptions and
    // dirty flags are touched.
    if (const orix_error result = resetCommandList())
        return result;
    return reset();
}

orix_error AbstractStateTracker::endRecordingAndFlushCommands()
{
    // A tracker made without a queue has nowhere to submit to; the recording goes on.
    if (!commandQueue)
        return ORIX_NULL_POINTER;
    // The ref takes over the strong reference that comes with the handle and gives it up at the
    // end of the scope, also when the queue refuses the list. A null handle becomes an empty ref,
    // caught by the test below.
    const orix::ref<orix::command_list> list = orix::adoptHandle(endRecordingCommands());
    if (!list)
        return ORIX_ERROR;
    return commandQueue->addCommandList(list);
}

// Puts both sides back to their defaults and drops the error text that earlier pipeline builds may
// have left.
orix_error AbstractStateTracker::reset()
{
    errorText.clear();
    if (const orix_error result = resetGraphicsPipeline())
        return result;
    return resetComputePipeline();
}

orix_error AbstractStateTracker::resetGraphicsPipeline()
{
    graphicsState.reset();
    // Set without any comparison: after beginRecordingCommands the list has just been reset, so
    // the next draw must bind a pipeline state even if the description ends up the same as in the
    // last recording.
    graphicsStateDirty = true;
    return ORIX_OK;
}

orix_error AbstractStateTracker::resetComputePipeline()
{
    computeState.reset();
    // The same rule for the first dispatch after a reset.
    computeStateDirty = true;
    return ORIX_OK;
}

// The caller passes a stage together with the dirty flag of the description that holds it. A
// mismatched pair would store the new shader but let the next draw or dispatch run with the old
// pipeline state. An empty shader ref is accepted and clears the stored shader.
orix_error AbstractStateTracker::setStage(
    ShaderStageDescription& stage, bool& dirty, const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    // No entry-point text counts as an empty one.
    const std::string_view text = entryPoint != nullptr ? entryPoint : "";
    // Shaders are compared by identity, not by content, but entry points by their text, so the
    // same name at another address is no change.
    if (stage.shader == shader && stage.entryPoint == text)
        return ORIX_OK;
    stage.shader = shader;
    stage.entryPoint = text;
    dirty = true;
    return ORIX_OK;
}

// Touches the compute side alone; the bound graphics state stays valid.
orix_error AbstractStateTracker::setComputeStage(const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(computeState.computeStage, computeStateDirty, shader, entryPoint);
}

// This and the four setters below share graphicsStateDirty, so several stage changes between two
// draws cost one cache lookup.
orix_error AbstractStateTracker::setVertexStage(const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(graphicsState.vertexStage, graphicsStateDirty, shader, entryPoint);
}

orix_error AbstractStateTracker::setFragmentStage(const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(graphicsState.fragmentStage, graphicsStateDirty, shader, entryPoint);
}

orix_error AbstractStateTracker::setGeometryStage(const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(graphicsState.geometryStage, graphicsStateDirty, shader, entryPoint);
}

orix_error AbstractStateTracker::setTessellationControlStage(
    const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(graphicsState.tessellationControlStage, graphicsStateDirty, shader, entryPoint);
}

orix_error AbstractStateTracker::setTessellationEvaluationStage(
    const orix::ref<orix::shader>& shader, const char* entryPoint)
{
    return setStage(graphicsState.tessellationEvaluationStage, graphicsStateDirty, shader, entryPoint);
}

// Applies change to each color attachment whose bit is set in the mask and marks the graphics
// state dirty if any call reports a difference. Mask 5 reaches attachments 0 and 2. A mask of 0
// does nothing and still succeeds.
template <class Change>
orix_error AbstractStateTracker::changeMaskedAttachments(int32_t renderTargetMask, Change change)
{
    // Unsigned, so that the right shift brings in zeros. With a mask of -1 each attachment is
    // selected; as a signed value it would shift in ones and never reach 0.
    const auto mask = static_cast<uint32_t>(renderTargetMask);
    // The loop ends once no higher bit is left: for mask 5 it stops at i = 3, since 5 >> 3 is 0.
    // Bits at or above colorAttachmentCount are ignored.
    for (uint32_t i = 0; i < GraphicsPipelineStateDescription::colorAttachmentCount && (mask >> i) != 0; ++i) {
        // The bit is tested first, so change never runs, and never writes, on an attachment
        // outside the mask.
        if (((mask >> i) & 1u) != 0 && change(graphicsState.renderTargetColorAttachments[i]))
            graphicsStateDirty = true;
    }
    return ORIX_OK;
}

orix_error AbstractStateTracker::setBlendState(int32_t renderTargetMask, orix_bool enabled)
{
    return changeMaskedAttachments(renderTargetMask, [&](RenderTargetColorAttachmentDescription& attachment) {
        return changeFlag(attachment.blendingEnabled, enabled);
    });
}

// Stores the factors whether or not blending is enabled for the attachment, so this and
// setBlendState may be called in either order. A difference marks the state dirty even while
// blending is off.
orix_error AbstractStateTracker::setBlendFunction(int32_t renderTargetMask, orix_blend_factor sourceFactor,
    orix_blend_factor destinationFactor, orix_blend_operation colorOperation, orix_blend_factor sourceAlphaFactor,
    orix_blend_factor destinationAlphaFactor, orix_blend_operation alphaOperation)
{
    return changeMaskedAttachments(renderTargetMask, [&](RenderTargetColorAttachmentDescription& attachment) {
        // Every value is written, so no short-circuit.
        return change(attachment.sourceFactor, sourceFactor) | change(attachment.destinationFactor, destinationFactor) |
               change(attachment.operation, colorOperation) | change(attachment.sourceAlphaFactor, sourceAlphaFactor) |
               change(attachment.destinationAlphaFactor, destinationAlphaFactor) |
               change(attachment.alphaOperation, alphaOperation);
    });
}

orix_error AbstractStateTracker::setColorMask(
    int32_t renderTargetMask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha)
{
    return changeMaskedAttachments(renderTargetMask, [&](RenderTargetColorAttachmentDescription& attachment) {
        // Joined with | and not ||, since || would stop at the first changed flag and leave the
        // later channels unwritten.
        return changeFlag(attachment.redMask, red) | changeFlag(attachment.greenMask, green) |
               changeFlag(attachment.blueMask, blue) | changeFlag(attachment.alphaMask, alpha);
    });
}

orix_error AbstractStateTracker::setFrontFace(orix_face_winding winding)
{
    // The |= keeps a flag raised by an earlier setter; a plain assignment of an unchanged value
    // would lose that pending change.
    graphicsStateDirty |= change(graphicsState.frontFace, winding);
    return ORIX_OK;
}

orix_error AbstractStateTracker::setCullMode(orix_cull_mode mode)
{
    graphicsStateDirty |= change(graphicsState.cullMode, mode);
    return ORIX_OK;
}

// There is no parameter for enabling the bias; it follows from the three values. (0, 0, 1.5) turns
// it on and (0, 0, 0) turns it off. A -0.0 leaves it off, yet still counts as a change against a
// stored 0.0.
orix_error AbstractStateTracker::setDepthBias(float constantFactor, float clamp, float slopeFactor)
{
    // A NaN counts as non-zero.
    const bool enabled = constantFactor != 0 || clamp != 0 || slopeFactor != 0;
    graphicsStateDirty |= change(graphicsState.depthBiasEnabled, enabled) |
                          changeFloat(graphicsState.depthBiasConstantFactor, constantFactor) |
                          changeFloat(graphicsState.depthBiasClamp, clamp) |
                          changeFloat(graphicsState.depthBiasSlopeFactor, slopeFactor);
    return ORIX_OK;
}

orix_error AbstractStateTracker::setDepthState(
    orix_bool enabled, orix_bool writeEnabled, orix_compare_function function)
{
    // Both flags and the function are stored even when testing is disabled, so the description,
    // and with it the cache lookup, can differ by values that are switched off.
    graphicsStateDirty |= changeFlag(graphicsState.depthTestingEnabled, enabled) |
                          changeFlag(graphicsState.depthWriteMask, writeEnabled) |
                          change(graphicsState.depthFunction, function);
    return ORIX_OK;
}

orix_error AbstractStateTracker::setPolygonMode(orix_polygon_mode mode)
{
    graphicsStateDirty |= change(graphicsState.polygonMode, mode);
    return ORIX_OK;
}

// The masks serve both faces, while the operations are set per face below. The reference value is
// not part of the description; setStencilReference sends it to the list.
orix_error AbstractStateTracker::setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask)
{
    graphicsStateDirty |= changeFlag(graphicsState.stencilTestingEnabled, enabled) |
                          change(graphicsState.stencilWriteMask, writeMask) |
                          change(graphicsState.stencilReadMask, readMask);
    return ORIX_OK;
}

orix_error AbstractStateTracker::setStencilFrontFace(orix_stencil_operation stencilFail,
    orix_stencil_operation depthFail, orix_stencil_operation pass, orix_compare_function function)
{
    // The four values are compared and stored as one unit: a difference in any of them replaces
    // the whole face description.
    graphicsStateDirty |=
        change(graphicsState.stencilFrontFace, StencilFaceDescription{stencilFail, depthFail, pass, function});
    return ORIX_OK;
}

orix_error AbstractStateTracker::setStencilBackFace(orix_stencil_operation stencilFail,
    orix_stencil_operation depthFail, orix_stencil_operation pass, orix_compare_function function)
{
    graphicsStateDirty |=
        change(graphicsState.stencilBackFace, StencilFaceDescription{stencilFail, depthFail, pass, function});
    return ORIX_OK;
}

// The topology belongs to the pipeline description, so switching it between two draws makes the
// second one look up another pipeline state.
orix_error AbstractStateTracker::setPrimitiveType(orix_primitive_topology topology)
{
    graphicsStateDirty |= change(graphicsState.primitiveType, topology);
    return ORIX_OK;
}

// Just the layout enters the description; the vertex binding goes to the list through
// useVertexBinding.
orix_error AbstractStateTracker::setVertexLayout(const orix::ref<orix::vertex_layout>& layout)
{
    graphicsStateDirty |= change(graphicsState.vertexLayout, layout);
    return ORIX_OK;
}

// One signature serves both sides. Unlike the other setters this one also records into the list,
// so it needs a current list and changes nothing without one.
orix_error AbstractStateTracker::setShaderSignature(const orix::ref<orix::shader_signature>& signature)
{
    if (!currentCommandList)
        return ORIX_INVALID_OPERATION;
    graphicsState.shaderSignature = signature;
    computeState.shaderSignature = signature;
    // Both flags are raised without a comparison, so setting the same signature again also leads
    // to a new lookup at the next draw and the next dispatch.
    graphicsStateDirty = true;
    computeStateDirty = true;
    return currentCommandList->setShaderSignature(signature);
}

// These values hold until the next beginRenderPass, which overwrites both with those of the pass.
orix_error AbstractStateTracker::setSampleDescription(uint32_t sampleCount, uint32_t sampleQuality)
{
    graphicsStateDirty |=
        change(graphicsState.sampleCount, sampleCount) | change(graphicsState.sampleQuality, sampleQuality);
    return ORIX_OK;
}

// Returns at once when nothing has changed since the last bind. Otherwise the graphics flag goes
// in as the one to clear and the compute flag as the one to raise; validateComputePipelineState
// passes them the other way round. A current list must exist, which validateAndPassOn tests
// beforehand.
orix_error AbstractStateTracker::validateGraphicsPipelineState()
{
    if (!graphicsStateDirty)
        return ORIX_OK;
    return bindPipelineState(
        cache().getOrCreateGraphicsPipelineState(graphicsState, errorText), graphicsStateDirty, computeStateDirty);
}

orix_error AbstractStateTracker::validateComputePipelineState()
{
    if (!computeStateDirty)
        return ORIX_OK;
    return bindPipelineState(
        cache().getOrCreateComputePipelineState(computeState, errorText), computeStateDirty, graphicsStateDirty);
}

// Draw, dispatch, draw binds three times even with unchanged descriptions: the first draw raises
// the compute flag, the dispatch binds and raises the graphics flag, and the second draw binds its
// state again. Without that the second draw would run with the compute state bound.
orix_error AbstractStateTracker::bindPipelineState(
    const orix::ref<orix::pipeline_state>& state, bool& dirty, bool& displacedDirty)
{
    // Without a state the flag stays set, so the next draw or dispatch tries again.
    if (!state)
        return ORIX_PIPELINE_BUILD_ERROR;
    currentCommandList->usePipelineState(state);
    dirty = false;
    // The list holds one pipeline state: binding a graphics one displaces the compute one
    // and the other way round.
    displacedDirty = true;
    return ORIX_OK;
}

// The cast is unchecked, so the reference must be non-empty and point to a StateTrackerCache.
StateTrackerCache& AbstractStateTracker::cache() const
{
    // Trackers are made only by the cache.
    return *stateTrackerCache.as<StateTrackerCache>();
}

// Forwards a call unchanged to the current list and returns the list's own result. Arguments
// travel as const references, so passing a ref through here does not touch its count.
template <auto Operation, class... Arguments>
orix_error AbstractStateTracker::passOn(const Arguments&... arguments)
{
    if (!currentCommandList)
        return ORIX_INVALID_OPERATION;
    return (currentCommandList.get()->*Operation)(arguments...);
}

// The order matters: the list is tested first because binding dereferences it, then the pipeline
// state is brought up to date, then the operation is recorded. When validation fails, its error
// returns and the operation is not recorded.
template <auto Validate, auto Operation, class... Arguments>
orix_error AbstractStateTracker::validateAndPassOn(const Arguments&... arguments)
{
    if (!currentCommandList)
        return ORIX_INVALID_OPERATION;
    if (const orix_error result = (this->*Validate)())
        return result;
    return passOn<Operation>(arguments...);
}

// Not part of any pipeline description: no dirty flag is raised, and the tracker keeps no copy to
// compare with, so repeated equal values are recorded again.
orix_error AbstractStateTracker::setViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return passOn<&orix::command_list::setViewport>(x, y, width, height);
}

orix_error AbstractStateTracker::setScissor(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return passOn<&orix::command_list::setScissor>(x, y, width, height);
}

orix_error AbstractStateTracker::useVertexBinding(const orix::ref<orix::vertex_binding>& vertexBinding)
{
    return passOn<&orix::command_list::useVertexBinding>(vertexBinding);
}

orix_error AbstractStateTracker::useIndexBuffer(const orix::ref<orix::buffer>& indexBuffer)
{
    return passOn<&orix::command_list::useIndexBuffer>(indexBuffer);
}

orix_error AbstractStateTracker::useIndexBufferAt(
    const orix::ref<orix::buffer>& indexBuffer, uint32_t offset, uint32_t indexSize)
{
    return passOn<&orix::command_list::useIndexBufferAt>(indexBuffer, offset, indexSize);
}

// The indirect draw calls below take no buffer argument, so the buffer has to be given here
// beforehand.
orix_error AbstractStateTracker::useDrawIndirectBuffer(const orix::ref<orix::buffer>& drawBuffer)
{
    return passOn<&orix::command_list::useDrawIndirectBuffer>(drawBuffer);
}

orix_error AbstractStateTracker::useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>& dispatchBuffer)
{
    return passOn<&orix::command_list::useComputeDispatchIndirectBuffer>(dispatchBuffer);
}

// Recorded at once and without validation, so pipeline changes still pending stay pending until
// the next draw.
orix_error AbstractStateTracker::useShaderResources(const orix::ref<orix::shader_resource_binding>& binding)
{
    return passOn<&orix::command_list::useShaderResources>(binding);
}

orix_error AbstractStateTracker::useComputeShaderResources(const orix::ref<orix::shader_resource_binding>& binding)
{
    return passOn<&orix::command_list::useComputeShaderResources>(binding);
}

// Like the other draws it pairs the graphics validator with the list operation. Pairing it with
// the compute validator would leave pending graphics changes unbound.
orix_error AbstractStateTracker::drawArrays(
    uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance)
{
    return validateAndPassOn<&AbstractStateTracker::validateGraphicsPipelineState, &orix::command_list::drawArrays>(
        vertexCount, instanceCount, firstVertex, baseInstance);
}

orix_error AbstractStateTracker::drawArraysIndirect(uint32_t value0, uint32_t value1)
{
    return validateAndPassOn<&AbstractStateTracker::validateGraphicsPipelineState,
        &orix::command_list::drawArraysIndirect>(value0, value1);
}

orix_error AbstractStateTracker::drawElements(
    uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t baseInstance)
{
    return validateAndPassOn<&AbstractStateTracker::validateGraphicsPipelineState, &orix::command_list::drawElements>(
        indexCount, instanceCount, firstIndex, baseVertex, baseInstance);
}

orix_error AbstractStateTracker::drawElementsIndirect(uint32_t value0, uint32_t value1)
{
    return validateAndPassOn<&AbstractStateTracker::validateGraphicsPipelineState,
        &orix::command_list::drawElementsIndirect>(value0, value1);
}

// Validates the compute side and thereby marks the graphics state for rebinding at the next draw.
// Group counts are not examined: a count of 0 still binds the state and reaches the list.
orix_error AbstractStateTracker::dispatchCompute(uint32_t groupCountX, uint32_t groupCountY, uint32_t groupCountZ)
{
    return validateAndPassOn<&AbstractStateTracker::validateComputePipelineState, &orix::command_list::dispatchCompute>(
        groupCountX, groupCountY, groupCountZ);
}

orix_error AbstractStateTracker::dispatchComputeIndirect(uint32_t value0)
{
    return validateAndPassOn<&AbstractStateTracker::validateComputePipelineState,
        &orix::command_list::dispatchComputeIndirect>(value0);
}

// Changing the reference between draws needs no new pipeline state.
orix_error AbstractStateTracker::setStencilReference(uint32_t reference)
{
    return passOn<&orix::command_list::setStencilReference>(reference);
}

orix_error AbstractStateTracker::executeBundle(const orix::ref<orix::command_list>& bundle)
{
    return passOn<&orix::command_list::executeBundle>(bundle);
}

// Copies the attachment formats and sample values of the pass into the graphics description, so
// that the pipeline state of the next draw matches the targets it renders to. The errors up to the
// count test return before the description is touched. If the list itself refuses the pass, the
// copied values stay.
orix_error AbstractStateTracker::beginRenderPass(
    const orix::ref<orix::renderpass>& renderpass, const orix::ref<orix::framebuffer>& framebuffer, orix_bool flag)
{
    if (!currentCommandList)
        return ORIX_INVALID_OPERATION;
    if (!renderpass || !framebuffer)
        return ORIX_NULL_POINTER;

    constexpr uint32_t capacity = GraphicsPipelineStateDescription::colorAttachmentCount;
    // Goes in as the room in the array and comes back as the number of attachments of the pass.
    uint32_t count = capacity;
    // Zeroed, so an entry that the pass reports but does not fill has a defined value.
    std::array<orix_texture_format, capacity> formats{};
    if (const orix_error result = renderpass->getColorAttachmentFormats(&count, formats.data()))
        return result;
    // A pass that claims more than it was given room for is not believed.
    if (count > capacity)
        return ORIX_INVALID_PARAMETER;

    bool changed = change(graphicsState.depthStencilFormat, renderpass->getDepthStencilAttachmentFormat());
    changed |= change(graphicsState.renderTargetCount, uint64_t{count});
    // Entries from count upward keep their earlier format. After a pass with 3 attachments, one
    // with 1 rewrites entry 0 and leaves 1 and 2, with renderTargetCount at 1.
    for (uint32_t i = 0; i < count; ++i)
        changed |= change(graphicsState.renderTargetColorAttachments[i].format, formats[i]);
    changed |= change(graphicsState.sampleCount, renderpass->getSampleCount());
    changed |= change(graphicsState.sampleQuality, renderpass->getSampleQuality());
    // A pass with the same formats and samples as the last one leaves the flag as it was, so the
    // bound pipeline state can be used on.
    graphicsStateDirty |= changed;

    return currentCommandList->beginRenderPass(renderpass, framebuffer, flag);
}

// The formats of the pass stay in the description after its end, until the next beginRenderPass
// replaces them.
orix_error AbstractStateTracker::endRenderPass()
{
    return passOn<&orix::command_list::endRenderPass>();
}

orix_error AbstractStateTracker::resolveFramebuffer(
    const orix::ref<orix::framebuffer>& destination, const orix::ref<orix::framebuffer>& source)
{
    return passOn<&orix::command_list::resolveFramebuffer>(destination, source);
}

orix_error AbstractStateTracker::resolveTexture(const orix::ref<orix::texture>& source, uint32_t sourceLevel,
    uint32_t sourceLayer, const orix::ref<orix::texture>& destination, uint32_t destinationLevel,
    uint32_t destinationLayer, uint32_t value0, uint32_t value1, uint32_t value2)
{
    return passOn<&orix::command_list::resolveTexture>(
        source, sourceLevel, sourceLayer, destination, destinationLevel, destinationLayer, value0, value1, value2);
}

// The tracker neither reads nor keeps the memory behind values; the pointer goes to the list as
// given.
orix_error AbstractStateTracker::pushConstants(uint32_t offset, uint32_t size, const void* values)
{
    return passOn<&orix::command_list::pushConstants>(offset, size, values);
}

// Barriers go out in call order among the draws, and recording one does not bind a pending
// pipeline state.
orix_error AbstractStateTracker::memoryBarrier(
    uint32_t barrier0, uint32_t barrier1, uint32_t barrier2, uint32_t barrier3)
{
    return passOn<&orix::command_list::memoryBarrier>(barrier0, barrier1, barrier2, barrier3);
}

orix_error AbstractStateTracker::bufferMemoryBarrier(const orix::ref<orix::buffer>& buffer, uint32_t barrier0,
    uint32_t barrier1, uint32_t barrier2, uint32_t barrier3, uint32_t offset, uint32_t size)
{
    return passOn<&orix::command_list::bufferMemoryBarrier>(
        buffer, barrier0, barrier1, barrier2, barrier3, offset, size);
}

orix_error AbstractStateTracker::textureMemoryBarrier(const orix::ref<orix::texture>& texture, uint32_t barrier0,
    uint32_t barrier1, uint32_t barrier2, uint32_t barrier3, const orix_subresource_range* range)
{
    return passOn<&orix::command_list::textureMemoryBarrier>(texture, barrier0, barrier1, barrier2, barrier3, range);
}

// The tracker keeps no record of pushed transitions and does not check that pushes and pops
// balance; the list's result is the answer.
orix_error AbstractStateTracker::pushBufferTransitionBarrier(
    const orix::ref<orix::buffer>& buffer, orix_buffer_usage_mask newUsage)
{
    return passOn<&orix::command_list::pushBufferTransitionBarrier>(buffer, newUsage);
}

orix_error AbstractStateTracker::pushTextureTransitionBarrier(
    const orix::ref<orix::texture>& texture, orix_texture_usage_mask newUsage, const orix_subresource_range* range)
{
    return passOn<&orix::command_list::pushTextureTransitionBarrier>(texture, newUsage, range);
}

// Names no buffer, so which transition is undone is up to the list.
orix_error AbstractStateTracker::popBufferTransitionBarrier()
{
    return passOn<&orix::command_list::popBufferTransitionBarrier>();
}

orix_error AbstractStateTracker::popTextureTransitionBarrier()
{
    return passOn<&orix::command_list::popTextureTransitionBarrier>();
}

// Copies leave both dirty flags alone, so a copy between two draws costs no new lookup.
orix_error AbstractStateTracker::copyBuffer(const orix::ref<orix::buffer>& source, uint32_t sourceOffset,
    const orix::ref<orix::buffer>& destination, uint32_t destinationOffset, uint32_t copySize)
{
    return passOn<&orix::command_list::copyBuffer>(source, sourceOffset, destination, destinationOffset, copySize);
}

orix_error AbstractStateTracker::copyBufferToTexture(const orix::ref<orix::buffer>& buffer,
    const orix::ref<orix::texture>& texture, const orix_buffer_texture_copy_region* region)
{
    return passOn<&orix::command_list::copyBufferToTexture>(buffer, texture, region);
}

// Texture first and buffer second, the reverse of copyBufferToTexture, though the region type is
// the same.
orix_error AbstractStateTracker::copyTextureToBuffer(const orix::ref<orix::texture>& texture,
    const orix::ref<orix::buffer>& buffer, const orix_buffer_texture_copy_region* region)
{
    return passOn<&orix::command_list::copyTextureToBuffer>(texture, buffer, region);
}

} // namespace OrixCommon
