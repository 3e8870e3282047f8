/*
 * Fills, compares and hashes the record that describes a graphics pipeline. A record normally
 * starts in withDefaults, gains its attachments, and may then have one blending state spread over
 * them. Equality and hash walk the same set of fields, so a field added to the record belongs in
 * both, or pipelines that differ only there would share a cache entry.
 */
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"

#include "Korvel.Graphics.Driver.Interface/DescriptionHashing.hpp"

#include "Korvel.Core/Underlying.hpp"

namespace Korvel::Graphics::Driver {

using Basl::hashMix32;
using Core::toUnderlying;

// Sets these four fields and leaves the rest alone, so calling it on a used record does not drop
// its stages or attachments. On a new record only sampleCount really changes, from 0 to 1, since
// the three enum values chosen here are 0.
void PipelineStateDescription::initialize()
{
    frontFace = FrontFace::CounterClockwise;
    cullMode = CullMode::None;
    polygonMode = PolygonMode::Fill;
    sampleCount = 1;
}

PipelineStateDescription PipelineStateDescription::withDefaults()
{
    PipelineStateDescription description;
    description.initialize();
    return description;
}

void PipelineStateDescription::addColorAttachment(std::uint32_t format)
{
    colorAttachments.add(PipelineAttachmentState::forFormat(format));
}

// Reaches only the attachments present at the time of the call; one added later through
// addColorAttachment starts with blending off. Formats and write masks are kept.
void PipelineStateDescription::setBlendingStateForAllAttachments(const Raster::BlendingState& blending)
{
    for (std::uint64_t i = 0; i < colorAttachments.size(); ++i) {
        PipelineAttachmentState& attachment = colorAttachments.at(i);
        attachment.blendingEnabled = true;
        attachment.blending = blending;
    }
}

bool PipelineStateDescription::equals(const PipelineStateDescription& other) const
{
    if (shaderSignature != other.shaderSignature || vertexStage != other.vertexStage ||
        fragmentStage != other.fragmentStage || geometryStage != other.geometryStage ||
        tessellationControlStage != other.tessellationControlStage ||
        tessellationEvaluationStage != other.tessellationEvaluationStage)
        return false;
    if (frontFace != other.frontFace || cullMode != other.cullMode || polygonMode != other.polygonMode ||
        primitiveTopology != other.primitiveTopology || vertexLayout != other.vertexLayout)
        return false;
    // The sizes must match before the loop, which uses this record's count to index the other's
    // attachments too. Order matters: the same two formats in swapped positions make unequal
    // records.
    if (colorAttachments.size() != other.colorAttachments.size())
        return false;
    for (std::uint64_t i = 0; i < colorAttachments.size(); ++i)
        if (!colorAttachments.at(i).equals(other.colorAttachments.at(i)))
            return false;
    return depthTestEnabled == other.depthTestEnabled && depthWriteEnabled == other.depthWriteEnabled &&
           depthStencilFormat == other.depthStencilFormat && depthFunction == other.depthFunction &&
           unorderedFloatEquals(depthBiasConstantFactor, other.depthBiasConstantFactor) &&
           unorderedFloatEquals(depthBiasSlopeFactor, other.depthBiasSlopeFactor) &&
           unorderedFloatEquals(depthBiasClamp, other.depthBiasClamp) && sampleCount == other.sampleCount &&
           sampleQuality == other.sampleQuality && stencilTestEnabled == other.stencilTestEnabled &&
           stencilReadMask == other.stencilReadMask && stencilWriteMask == other.stencilWriteMask &&
           stencilFrontFace == other.stencilFrontFace && stencilBackFace == other.stencilBackFace;
}

// The running fold makes position count. With multiplier m, start value n and element hashes a and
// b, the result is ((n + a) * m + b) * m, so the first element is multiplied twice and the second
// once. Unsigned arithmetic wraps modulo 2^64. With no attachments the result is just the mixed
// count of 0.
std::uint64_t PipelineStateDescription::attachmentsHash() const
{
    std::uint64_t h = Basl::hashMix64(colorAttachments.size());
    for (const PipelineAttachmentState& attachment : colorAttachments)
        h = (h + attachment.elementHash()) * hashSequenceMultiplier;
    return h;
}

namespace {

// XOR ignores which field a number came from, so faces with the same numbers in different
// operations hash alike; equals tells them apart.
std::uint64_t stencilFaceHash(const StencilFaceState& face)
{
    return std::uint64_t(hashMix32(toUnderlying(face.failOperation))) ^
           hashMix32(toUnderlying(face.depthFailOperation)) ^ hashMix32(toUnderlying(face.passOperation)) ^
           hashMix32(toUnderlying(face.compareFunction));
}

} // namespace

std::uint64_t PipelineStateDescription::hash() const
{
    // An empty pointer hashes to 0, so an unused stage, such as geometry in a plain vertex and
    // fragment pipeline, leaves the value unchanged.
    std::uint64_t h = pointerHash(shaderSignature) ^ pointerHash(vertexStage) ^ pointerHash(fragmentStage) ^
                      pointerHash(geometryStage) ^ pointerHash(tessellationControlStage) ^
                      pointerHash(tessellationEvaluationStage) ^ pointerHash(vertexLayout);
    h ^= std::uint64_t(hashMix32(toUnderlying(frontFace))) ^ hashMix32(toUnderlying(cullMode)) ^
         hashMix32(toUnderlying(polygonMode)) ^ hashMix32(toUnderlying(primitiveTopology));
    h ^= attachmentsHash();
    h ^= Basl::hashBoolean(depthTestEnabled) ^ Basl::hashBoolean(depthWriteEnabled);
    h ^= std::uint64_t(hashMix32(depthStencilFormat)) ^ hashMix32(toUnderlying(depthFunction));
    h ^= floatBitsHash(depthBiasConstantFactor) ^ floatBitsHash(depthBiasSlopeFactor) ^ floatBitsHash(depthBiasClamp);
    h ^= std::uint64_t(hashMix32(sampleCount)) ^ hashMix32(sampleQuality);
    h ^= Basl::hashBoolean(stencilTestEnabled);
    h ^= std::uint64_t(hashMix32(stencilReadMask)) ^ hashMix32(stencilWriteMask);
    // When both faces hold the same values their hashes cancel, as x ^ x is 0, and the stencil
    // faces add nothing to the result.
    return h ^ stencilFaceHash(stencilFrontFace) ^ stencilFaceHash(stencilBackFace);
}

} // namespace Korvel::Graphics::Driver
