/*
 * Copies the caller's attachment descriptions into a pass, which therefore doesn't depend on the
 * caller's arrays afterwards.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderPass.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

Core::SharedPointer<SoftRenderPass> SoftRenderPass::create(
    std::span<const RenderPassAttachmentDescription> colors, const RenderPassDepthStencilDescription* depthStencil)
{
    Core::SharedPointer<SoftRenderPass> pass = Core::makeSharedObject<SoftRenderPass>();
    for (const RenderPassAttachmentDescription& color : colors)
        pass->colorAttachments.add(color);
    if (depthStencil != nullptr) {
        pass->depthStencilAttachment = *depthStencil;
        pass->hasDepthStencil = true;
    }
    // The formats are repeated in an array of their own, in attachment order, because
    // getColorAttachmentFormats() returns a span over contiguous values.
    for (const RenderPassAttachmentDescription& color : colors)
        pass->colorFormats.add(color.format);
    return pass;
}

void SoftRenderPass::setColorClearValue(std::uint32_t attachmentIndex, const Math::Color& color)
{
    // With two attachments, indices 0 and 1 are accepted and 2 is ignored.
    if (attachmentIndex < colorAttachments.size())
        colorAttachments.at(attachmentIndex).clearValue = color;
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
