// One colour render target of a graphics pipeline: its format, write mask and blending.
#pragma once

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

struct PipelineAttachmentState {
    std::uint32_t format = 0;
    bool writeRed = false;
    bool writeGreen = false;
    bool writeBlue = false;
    bool writeAlpha = false;
    bool blendingEnabled = false;
    Raster::BlendingState blending;

    // Writes every channel, blending off, blend bytes zero.
    static PipelineAttachmentState forFormat(std::uint32_t format);

    bool equals(const PipelineAttachmentState& other) const;
    // Hashed as one element of the attachment sequence, before the running fold.
    std::uint64_t elementHash() const;
};

} // namespace Korvel::Graphics::Driver
