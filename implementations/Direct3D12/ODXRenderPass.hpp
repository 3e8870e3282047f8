// A render pass: the attachments' formats, load actions and clear values, which beginning the
// pass on a command list applies to a framebuffer.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/DepthStencilFormats.hpp"

#include <vector>

namespace OrixD3D12 {

class ODXRenderPass final : public orix::renderpass {
public:
    // Empty for a count of colour attachments without their records.
    static orix::ref<orix::renderpass> create(
        const orix::ref<orix::device>& device, const orix_renderpass_description& description);

    orix_error setDepthStencilClearValue(orix_depth_stencil_value value) override;
    orix_error setColorClearValue(uint32_t index, orix_color4f color) override;
    orix_error setColorClearValueFrom(uint32_t index, const orix_color4f* color) override;
    orix_error getColorAttachmentFormats(uint32_t* count, orix_texture_format* formats) override;
    orix_texture_format getDepthStencilAttachmentFormat() override;
    uint32_t getSampleCount() override;
    uint32_t getSampleQuality() override;

    const std::vector<orix_renderpass_color_attachment_description>& colorAttachments() const { return colors; }
    const orix_renderpass_depth_stencil_description& depthStencilAttachment() const { return depthStencil; }
    bool hasDepth() const { return withDepth; }
    bool hasStencil() const { return withStencil; }

private:
    orix::ref<orix::device> device;
    std::vector<orix_renderpass_color_attachment_description> colors;
    orix_renderpass_depth_stencil_description depthStencil{};
    bool withDepth = false;
    bool withStencil = false;
    uint32_t sampleCount = 1;
    uint32_t sampleQuality = 0;
};

} // namespace OrixD3D12
