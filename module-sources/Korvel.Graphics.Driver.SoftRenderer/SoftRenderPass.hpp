// The attachments of a software render pass: which are cleared when the pass begins, and
// with what. Immutable but for the clear colours.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPassDescriptions.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftRenderPass final : public RenderPass {
    KORVEL_CLASS(SoftRenderPass, RenderPass)

public:
    // depthStencil may be null.
    static Core::SharedPointer<SoftRenderPass> create(
        std::span<const RenderPassAttachmentDescription> colors, const RenderPassDepthStencilDescription* depthStencil);

    // An index past the colour attachments changes nothing.
    void setColorClearValue(std::uint32_t attachmentIndex, const Math::Color& color) override;
    std::span<const std::uint32_t> getColorAttachmentFormats() const override
    {
        return {colorFormats.data(), colorFormats.size()};
    }
    std::uint32_t getDepthStencilAttachmentFormat() const override
    {
        return hasDepthStencil ? depthStencilAttachment.format : 0;
    }

    Basl::Vector<std::uint32_t> colorFormats;
    Basl::Vector<RenderPassAttachmentDescription> colorAttachments;
    RenderPassDepthStencilDescription depthStencilAttachment;
    bool hasDepthStencil = false;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
