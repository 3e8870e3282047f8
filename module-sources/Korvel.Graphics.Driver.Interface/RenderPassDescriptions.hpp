// The attachments a render pass is created from.
#pragma once

#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class AttachmentAction : std::uint8_t {
    Keep = 0,
    Clear = 1, // as begin action: clear at the beginning of the pass
};

struct RenderPassAttachmentDescription {
    std::uint32_t format = 0;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    AttachmentAction beginAction{};
    AttachmentAction endAction{};
    Math::Float4 clearValue;
};

struct RenderPassDepthStencilDescription {
    std::uint32_t format = 0;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    AttachmentAction beginAction{};
    AttachmentAction endAction{};
    AttachmentAction stencilBeginAction{};
    AttachmentAction stencilEndAction{};
    float clearDepth = 0.0f;
    std::uint8_t clearStencil = 0;
};

} // namespace Korvel::Graphics::Driver
