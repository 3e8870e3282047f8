// The attachments a pass draws into and what happens to them at its start and end.
#pragma once

#include "Korvel.Graphics.Core.Math/Color.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>
#include <span>

namespace Korvel::Graphics::Driver {

class RenderPass : public Core::Shareable {
    KORVEL_CLASS(RenderPass, Core::Shareable)

public:
    virtual void setColorClearValue(std::uint32_t attachmentIndex, const Math::Color& color) = 0;
    // Pixel format numbers, one per colour attachment, in attachment order.
    virtual std::span<const std::uint32_t> getColorAttachmentFormats() const = 0;
    virtual std::uint32_t getDepthStencilAttachmentFormat() const = 0;
};

} // namespace Korvel::Graphics::Driver
