/*
 * Builds, compares and hashes one colour attachment. Equality and hash read the same fields, so a
 * new field has to be added to both.
 */
#include "Korvel.Graphics.Driver.Interface/PipelineAttachmentState.hpp"

#include "Korvel.Graphics.Driver.Interface/DescriptionHashing.hpp"

#include "Korvel.Graphics.Core.Math/Boolean4.hpp"

namespace Korvel::Graphics::Driver {

PipelineAttachmentState PipelineAttachmentState::forFormat(std::uint32_t format)
{
    PipelineAttachmentState attachment;
    attachment.format = format;
    attachment.writeRed = attachment.writeGreen = attachment.writeBlue = attachment.writeAlpha = true;
    return attachment;
}

bool PipelineAttachmentState::equals(const PipelineAttachmentState& other) const
{
    // The blending record counts even while blending is off: two attachments that differ only in
    // unused blend settings are different keys.
    return format == other.format && writeRed == other.writeRed && writeGreen == other.writeGreen &&
           writeBlue == other.writeBlue && writeAlpha == other.writeAlpha && blendingEnabled == other.blendingEnabled &&
           blending == other.blending;
}

std::uint64_t PipelineAttachmentState::elementHash() const
{
    const auto mask = Math::Boolean4::fromBools(writeRed, writeGreen, writeBlue, writeAlpha);
    // The four write flags are packed into one mask first; XORing a separate hash for each would
    // give red-only and green-only the same result.
    return std::uint64_t(Basl::hashMix32(format)) ^ Math::boolean4Hash(mask) ^ Basl::hashBoolean(blendingEnabled) ^
           blending.hash();
}

} // namespace Korvel::Graphics::Driver
