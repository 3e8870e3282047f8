#pragma once
// The attachments a render pass is created from.
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

namespace AttachmentAction {
inline constexpr std::uint8_t Clear = 1; // as begin action: clear at the beginning of the pass
} // namespace AttachmentAction

struct RenderPassAttachmentDescription {
    std::uint32_t format = 0;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    std::uint8_t beginAction = 0;
    std::uint8_t endAction = 0;
    Math::Float4 clearValue;
};

struct RenderPassDepthStencilDescription {
    std::uint32_t format = 0;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    std::uint8_t beginAction = 0;
    std::uint8_t endAction = 0;
    std::uint8_t stencilBeginAction = 0;
    std::uint8_t stencilEndAction = 0;
    float clearDepth = 0.0f;
    std::uint8_t clearStencil = 0;
};

} // namespace Korvel::Graphics::Driver
