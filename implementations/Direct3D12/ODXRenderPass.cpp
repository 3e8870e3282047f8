/*
 * Copies the description of a render pass's attachments and answers questions about them later.
 * Formats and sample counts stay as given at creation, while the clear values can be replaced
 * afterwards, by index for colours. No Direct3D 12 call is made here; the pass is plain data.
 */
#include "Direct3D12/ODXRenderPass.hpp"

#include "CInterface/MakeObject.hpp"

namespace OrixD3D12 {

orix::ref<orix::renderpass> ODXRenderPass::create(
    const orix::ref<orix::device>& device, const orix_renderpass_description& description)
{
    // A count without an array gives an empty ref; a count of 0 is accepted, for a pass with depth
    // only.
    if (description.color_attachment_count > 0 && description.color_attachments == nullptr)
        return {};
    orix::ref<orix::renderpass> created = orix::makeObject<ODXRenderPass>();
    auto* pass = created.as<ODXRenderPass>();
    pass->device = device;
    // The pass takes the sample count of the last attachment it reads, the depth-stencil one last.
    for (uint32_t i = 0; i < description.color_attachment_count; ++i) {
        pass->colors.push_back(description.color_attachments[i]);
        pass->sampleCount = description.color_attachments[i].sample_count;
        pass->sampleQuality = description.color_attachments[i].sample_quality;
    }
    if (const orix_renderpass_depth_stencil_description* depthStencil = description.depth_stencil_attachment) {
        // The structure is copied, so the caller's description may go away after create returns.
        pass->depthStencil = *depthStencil;
        pass->withDepth = formatHasDepth(depthStencil->format);
        pass->withStencil = formatHasStencil(depthStencil->format);
        pass->sampleCount = depthStencil->sample_count;
        pass->sampleQuality = depthStencil->sample_quality;
    }
    return created;
}

orix_error ODXRenderPass::setDepthStencilClearValue(orix_depth_stencil_value value)
{
    depthStencil.clear_depth = value.depth;
    depthStencil.clear_stencil = value.stencil;
    return ORIX_OK;
}

orix_error ODXRenderPass::setColorClearValue(uint32_t index, orix_color4f color)
{
    if (index >= colors.size())
        return ORIX_OUT_OF_BOUNDS;
    colors[index].clear_value = color;
    return ORIX_OK;
}

orix_error ODXRenderPass::setColorClearValueFrom(uint32_t index, const orix_color4f* color)
{
    if (color == nullptr)
        return ORIX_NULL_POINTER;
    return setColorClearValue(index, *color);
}

// Meant to be called twice: without formats to learn the count, then with an array of that size.
// With 3 attachments and a count of 2 it fails and leaves the count at 2; with 5 it writes 3
// formats and sets the count to 3.
orix_error ODXRenderPass::getColorAttachmentFormats(uint32_t* count, orix_texture_format* formats)
{
    if (count == nullptr)
        return ORIX_NULL_POINTER;
    if (formats != nullptr) {
        if (*count < colors.size())
            return ORIX_INVALID_PARAMETER;
        for (size_t i = 0; i < colors.size(); ++i)
            formats[i] = colors[i].format;
    }
    *count = static_cast<uint32_t>(colors.size());
    return ORIX_OK;
}

orix_texture_format ODXRenderPass::getDepthStencilAttachmentFormat()
{
    return depthStencil.format;
}

uint32_t ODXRenderPass::getSampleCount()
{
    return sampleCount;
}

uint32_t ODXRenderPass::getSampleQuality()
{
    return sampleQuality;
}

} // namespace OrixD3D12
