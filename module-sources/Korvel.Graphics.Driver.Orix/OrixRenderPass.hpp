// A render pass of the Orix device; it keeps the formats of its attachments for the state
// tracker, which builds pipelines for them.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixRenderPass final : public RenderPass, public OrixHandleOwner<orix_renderpass> {
    KORVEL_CLASS(OrixRenderPass, RenderPass)

public:
    OrixRenderPass() = default;
    OrixRenderPass(Basl::Vector<std::uint32_t> colorFormats, std::uint32_t depthStencilFormat)
        : colorAttachmentFormats(std::move(colorFormats)), depthStencilFormat(depthStencilFormat)
    {
    }

    void setColorClearValue(std::uint32_t attachmentIndex, const Math::Color& color) override;
    std::span<const std::uint32_t> getColorAttachmentFormats() const override
    {
        return {colorAttachmentFormats.data(), colorAttachmentFormats.size()};
    }
    // 0 without a depth-stencil attachment.
    std::uint32_t getDepthStencilAttachmentFormat() const override { return depthStencilFormat; }

private:
    Basl::Vector<std::uint32_t> colorAttachmentFormats;
    std::uint32_t depthStencilFormat = 0;
};

} // namespace Korvel::Graphics::Driver::Orix
