/*
 * Turns a pipeline description into a driver pipeline by creating a builder, feeding it one
 * setting after another and asking it for the result. The builder lives only for the duration of
 * the call, and no state is kept between calls. Graphics pipelines go through the helpers for
 * shader stages, colour attachments and stencil faces, while compute pipelines need just a
 * signature and one stage. Both functions return an empty handle when no builder can be created.
 */
#include "Korvel.Graphics.Driver.Orix/OrixPipelineBuilding.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixShaderStageHandle.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixVertexLayout.hpp"

#include "Korvel.Core/Underlying.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

using Core::toUnderlying;

// An empty stage and a stage of another driver both fail the cast and are left out, so callers can
// pass every stage slot without checking which ones are in use.
void attachStage(orix_pipeline_builder builder, const Core::SharedPointer<ShaderStageHandle>& stage)
{
    const auto* orixStage = dynamic_cast<const OrixShaderStageHandle*>(stage.get());
    if (orixStage != nullptr)
        orixAttachShaderWithEntryPoint(builder, orixStage->handle(), orixStage->stageType(), orixStage->name());
}

void setAttachment(orix_pipeline_builder builder, std::uint32_t index, const PipelineAttachmentState& attachment)
{
    // The blend and colour-mask setters select targets by bit, not by number: index 0 gives 1 and
    // index 3 gives 8. Index 31 sets the top bit, which is why the shift is done unsigned before
    // the conversion. The index must stay below 32, or the shift is undefined.
    const std::int32_t mask = std::int32_t(1u << index);
    const Raster::BlendingState& blend = attachment.blending;
    // The format setter takes the plain index, unlike the mask-based calls below it.
    orixSetRenderTargetFormat(builder, index, attachment.format);
    orixSetBlendState(builder, mask, attachment.blendingEnabled ? 1 : 0);
    // The three colour values come first and the three alpha values after them, each group as
    // source, destination, operation.
    orixSetBlendFunction(builder, mask, toUnderlying(blend.sourceFactor), toUnderlying(blend.destinationFactor),
        toUnderlying(blend.operation), toUnderlying(blend.sourceAlphaFactor),
        toUnderlying(blend.destinationAlphaFactor), toUnderlying(blend.alphaOperation));
    orixSetColorMask(builder, mask, attachment.writeRed ? 1 : 0, attachment.writeGreen ? 1 : 0,
        attachment.writeBlue ? 1 : 0, attachment.writeAlpha ? 1 : 0);
}

void setStencilFaces(orix_pipeline_builder builder, const StencilFaceState& front, const StencilFaceState& back)
{
    // The C call wants the comparison function last, after the fail, depth-fail and pass
    // operations.
    orixSetStencilFrontFace(builder, toUnderlying(front.failOperation), toUnderlying(front.depthFailOperation),
        toUnderlying(front.passOperation), toUnderlying(front.compareFunction));
    orixSetStencilBackFace(builder, toUnderlying(back.failOperation), toUnderlying(back.depthFailOperation),
        toUnderlying(back.passOperation), toUnderlying(back.compareFunction));
}

} // namespace

OrixOwnedHandle<orix_pipeline_state> buildGraphicsPipelineState(
    orix_device device, const PipelineStateDescription& description)
{
    const OrixOwnedHandle<orix_pipeline_builder> owned = orixCreatePipelineBuilder(device);
    if (!owned)
        return {};
    // A borrowed copy of the handle: owned keeps the reference, so it must stay in scope until the
    // build call has returned.
    const orix_pipeline_builder builder = owned.get();
    if (description.shaderSignature)
        orixSetPipelineShaderSignature(builder, handleOf<OrixShaderSignature>(description.shaderSignature));
    if (description.vertexLayout)
        orixSetVertexLayout(builder, handleOf<OrixVertexLayout>(description.vertexLayout));
    // The list holds addresses, so going through the five stages copies no shared pointer.
    for (const auto* stage : {&description.vertexStage, &description.fragmentStage, &description.geometryStage,
             &description.tessellationControlStage, &description.tessellationEvaluationStage})
        attachStage(builder, *stage);

    const std::uint64_t count = description.colorAttachments.size();
    orixSetRenderTargetCount(builder, std::uint32_t(count));
    // Masks are 32-bit: render targets past the 32nd cannot be named.
    for (std::uint32_t i = 0; i < count && i < 32; ++i)
        setAttachment(builder, i, description.colorAttachments[i]);

    orixSetDepthStencilFormat(builder, description.depthStencilFormat);
    orixSetDepthState(builder, description.depthTestEnabled ? 1 : 0, description.depthWriteEnabled ? 1 : 0,
        toUnderlying(description.depthFunction));
    // The clamp goes between the constant and the slope factor; swapping the last two would still
    // compile.
    orixSetDepthBias(
        builder, description.depthBiasConstantFactor, description.depthBiasClamp, description.depthBiasSlopeFactor);
    // The write mask is passed before the read mask.
    orixSetStencilState(
        builder, description.stencilTestEnabled ? 1 : 0, description.stencilWriteMask, description.stencilReadMask);
    setStencilFaces(builder, description.stencilFrontFace, description.stencilBackFace);
    orixSetSampleDescription(builder, description.sampleCount, description.sampleQuality);
    orixSetFrontFace(builder, toUnderlying(description.frontFace));
    orixSetCullMode(builder, toUnderlying(description.cullMode));
    orixSetPolygonMode(builder, toUnderlying(description.polygonMode));
    orixSetPrimitiveType(builder, toUnderlying(description.primitiveTopology));
    // The result has its own handle, so releasing the builder on return does not take the pipeline
    // with it.
    return orixBuildPipelineState(builder);
}

OrixOwnedHandle<orix_pipeline_state> buildComputePipelineState(
    orix_device device, const ComputePipelineDescription& description)
{
    const OrixOwnedHandle<orix_compute_pipeline_builder> owned = orixCreateComputePipelineBuilder(device);
    if (!owned)
        return {};
    const orix_compute_pipeline_builder builder = owned.get();
    if (description.shaderSignature)
        orixSetComputePipelineShaderSignature(builder, handleOf<OrixShaderSignature>(description.shaderSignature));
    // Without an Orix compute stage nothing is attached and the build is still tried, leaving the
    // outcome to the driver.
    if (const auto* stage = dynamic_cast<const OrixShaderStageHandle*>(description.computeStage.get()))
        orixAttachComputeShaderWithEntryPoint(builder, stage->handle(), stage->stageType(), stage->name());
    return orixBuildComputePipelineState(builder);
}

} // namespace Korvel::Graphics::Driver::Orix
