/*
 * Turns a complete pipeline description into a cache key and replays it onto a pipeline builder.
 * Equality and hashing work on the same fields and the same number of attachments, so equal
 * descriptions land on the same cache entry. The builder side runs groups of setters one after the
 * other and stops at the first that fails, which leaves the builder partly set.
 */
#include "Common/GraphicsPipelineStateDescription.hpp"

#include "Common/FirstFailure.hpp"
#include "Common/RenderTargetFormats.hpp"

#include <algorithm>

namespace OrixCommon {

// renderTargetCount is a plain 64-bit field that can be set beyond the array, so it is capped
// here: 3 gives 3, 20 gives 16. Comparison and hashing index the attachments through this count
// and so stay inside the array.
size_t GraphicsPipelineStateDescription::significantAttachmentCount() const
{
    return static_cast<size_t>(std::min<uint64_t>(renderTargetCount, colorAttachmentCount));
}

// The bias factors are compared through floatBits, the form in which hash() takes them. Comparing
// the floats directly would make a description holding a NaN unequal to itself, so its cache entry
// could not be found again, and would call 0.0 and -0.0 equal although their bits differ.
bool GraphicsPipelineStateDescription::operator==(const GraphicsPipelineStateDescription& other) const
{
    const bool settingsEqual =
        shaderSignature == other.shaderSignature && vertexStage == other.vertexStage &&
        fragmentStage == other.fragmentStage && geometryStage == other.geometryStage &&
        tessellationControlStage == other.tessellationControlStage &&
        tessellationEvaluationStage == other.tessellationEvaluationStage &&
        depthStencilFormat == other.depthStencilFormat && depthTestingEnabled == other.depthTestingEnabled &&
        depthWriteMask == other.depthWriteMask && depthFunction == other.depthFunction &&
        depthBiasEnabled == other.depthBiasEnabled &&
        floatBits(depthBiasConstantFactor) == floatBits(other.depthBiasConstantFactor) &&
        floatBits(depthBiasClamp) == floatBits(other.depthBiasClamp) &&
        floatBits(depthBiasSlopeFactor) == floatBits(other.depthBiasSlopeFactor) &&
        stencilTestingEnabled == other.stencilTestingEnabled && stencilWriteMask == other.stencilWriteMask &&
        stencilReadMask == other.stencilReadMask && stencilFrontFace == other.stencilFrontFace &&
        stencilBackFace == other.stencilBackFace && frontFace == other.frontFace && cullMode == other.cullMode &&
        polygonMode == other.polygonMode && primitiveType == other.primitiveType &&
        vertexLayout == other.vertexLayout && sampleCount == other.sampleCount &&
        sampleQuality == other.sampleQuality && renderTargetCount == other.renderTargetCount;
    if (!settingsEqual)
        return false;
    const auto first = renderTargetColorAttachments.begin();
    // The counts are known to be equal here, so one length serves both sides. Attachments past it
    // are ignored: with two render targets, a difference in attachment 5 still leaves the
    // descriptions equal.
    return std::equal(first, first + significantAttachmentCount(), other.renderTargetColorAttachments.begin());
}

// Each field hashed here must also be compared by operator==, or two equal descriptions could get
// different hashes and miss each other in the cache. The reverse is allowed: a field that is
// compared but not hashed only adds collisions, which operator== then sorts out.
uint64_t GraphicsPipelineStateDescription::hash() const
{
    uint64_t result = combinedHash(shaderSignature, depthStencilFormat, depthTestingEnabled, depthWriteMask,
        depthFunction, depthBiasEnabled, floatBits(depthBiasConstantFactor), floatBits(depthBiasClamp),
        floatBits(depthBiasSlopeFactor), stencilTestingEnabled, stencilWriteMask, stencilReadMask);
    for (const ShaderStageDescription* stage :
        {&vertexStage, &fragmentStage, &geometryStage, &tessellationControlStage, &tessellationEvaluationStage})
        result ^= stage->hash();
    for (const StencilFaceDescription* face : {&stencilFrontFace, &stencilBackFace})
        result ^=
            combinedHash(face->failOperation, face->depthFailOperation, face->passOperation, face->compareFunction);
    result ^= combinedHash(
        frontFace, cullMode, polygonMode, primitiveType, vertexLayout, sampleCount, sampleQuality, renderTargetCount);
    // Stops where the comparison stops; hashing a leftover attachment beyond the count would
    // separate descriptions that compare equal.
    for (size_t i = 0; i < significantAttachmentCount(); ++i)
        result ^= renderTargetColorAttachments[i].hash();
    return result;
}

// A stage counts as present when it has a shader. One without is skipped along with its entry
// point name, although that name still belongs to the key.
orix_error GraphicsPipelineStateDescription::applyStages(orix::pipeline_builder& builder) const
{
    const std::pair<const ShaderStageDescription*, orix_shader_type> stages[] = {
        {&vertexStage, ORIX_SHADER_TYPE_VERTEX}, {&fragmentStage, ORIX_SHADER_TYPE_FRAGMENT},
        {&geometryStage, ORIX_SHADER_TYPE_GEOMETRY}, {&tessellationControlStage, ORIX_SHADER_TYPE_TESSELLATION_CONTROL},
        {&tessellationEvaluationStage, ORIX_SHADER_TYPE_TESSELLATION_EVALUATION}};
    for (const auto& [stage, type] : stages) {
        if (!stage->shader)
            continue;
        // A non-zero result ends the loop. If the fragment stage is refused, the vertex stage
        // attached before it is not taken back here.
        if (const orix_error result =
                builder.attachShaderWithEntryPoint(stage->shader, type, stage->entryPoint.c_str()))
            return result;
    }
    return ORIX_OK;
}

orix_error GraphicsPipelineStateDescription::applyRenderTargets(orix::pipeline_builder& builder) const
{
    // Tested on the full 64-bit count, before the cast below: a count of 2^32 + 1 would otherwise
    // narrow to 1 and be accepted.
    if (renderTargetCount > RenderTargetFormats::slotCount)
        return ORIX_INVALID_PARAMETER;
    if (const orix_error result = builder.setRenderTargetCount(static_cast<uint32_t>(renderTargetCount)))
        return result;
    for (uint32_t i = 0; i < renderTargetCount; ++i) {
        const RenderTargetColorAttachmentDescription& attachment = renderTargetColorAttachments[i];
        // The blend and colour mask setters take a bit mask of targets while the format setter
        // takes an index. For i = 3 the mask is 8, so this round changes target 3 and no other.
        const int32_t mask = int32_t{1} << i;
        const orix_error result = firstFailure([&] { return builder.setRenderTargetFormat(i, attachment.format); },
            [&] { return builder.setBlendState(mask, attachment.blendingEnabled); },
            [&] {
                return builder.setBlendFunction(mask, attachment.sourceFactor, attachment.destinationFactor,
                    attachment.operation, attachment.sourceAlphaFactor, attachment.destinationAlphaFactor,
                    attachment.alphaOperation);
            },
            [&] {
                return builder.setColorMask(
                    mask, attachment.redMask, attachment.greenMask, attachment.blueMask, attachment.alphaMask);
            });
        if (result != ORIX_OK)
            return result;
    }
    return ORIX_OK;
}

// Without a depth-stencil format, only the depth and stencil states are set; the depth bias and
// both stencil faces are not passed on, so the builder keeps what it had for them.
orix_error GraphicsPipelineStateDescription::applyDepthStencil(orix::pipeline_builder& builder) const
{
    // Without a depth-stencil attachment both tests are off, whatever was set.
    if (depthStencilFormat == 0)
        return firstFailure(
            [&] { return builder.setDepthState(0, 0, 0); }, [&] { return builder.setStencilState(0, ~0u, ~0u); });
    return firstFailure([&] { return builder.setDepthState(depthTestingEnabled, depthWriteMask, depthFunction); },
        [&] { return builder.setDepthBias(depthBiasConstantFactor, depthBiasClamp, depthBiasSlopeFactor); },
        [&] { return builder.setStencilState(stencilTestingEnabled, stencilWriteMask, stencilReadMask); },
        [&] {
            return builder.setStencilFrontFace(stencilFrontFace.failOperation, stencilFrontFace.depthFailOperation,
                stencilFrontFace.passOperation, stencilFrontFace.compareFunction);
        },
        [&] {
            return builder.setStencilBackFace(stencilBackFace.failOperation, stencilBackFace.depthFailOperation,
                stencilBackFace.passOperation, stencilBackFace.compareFunction);
        });
}

// Each step is wrapped in a lambda so that it runs only when the steps before it succeeded;
// passing the results themselves would call every setter before the first check. After a failure
// the builder holds a mix of new and earlier settings, so no pipeline should be built from it.
orix_error GraphicsPipelineStateDescription::applyTo(orix::pipeline_builder& builder) const
{
    return firstFailure([&] { return builder.setShaderSignature(shaderSignature); },
        [&] { return applyStages(builder); }, [&] { return applyRenderTargets(builder); },
        [&] { return builder.setDepthStencilFormat(depthStencilFormat); }, [&] { return applyDepthStencil(builder); },
        [&] { return builder.setFrontFace(frontFace); }, [&] { return builder.setCullMode(cullMode); },
        [&] { return builder.setPolygonMode(polygonMode); }, [&] { return builder.setPrimitiveType(primitiveType); },
        [&] { return builder.setVertexLayout(vertexLayout); },
        [&] { return builder.setSampleDescription(sampleCount, sampleQuality); });
}

} // namespace OrixCommon
