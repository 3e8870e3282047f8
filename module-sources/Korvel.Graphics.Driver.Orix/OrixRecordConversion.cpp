/*
 * Translates the device interface's descriptions into the C records of the Orix interface, field
 * by field and without calling the driver. Enumerations go over as their underlying numbers, while
 * formats and usage values are passed on as they are. Only the buffer and texture conversions can
 * refuse, answering nothing when a value does not fit its narrower C field, so callers must check
 * those two results before using them.
 */
#include "Korvel.Graphics.Driver.Orix/OrixRecordConversion.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"

#include "Korvel.Core/Underlying.hpp"

#include <limits>

namespace Korvel::Graphics::Driver::Orix {

std::optional<orix_buffer_description> orixBufferDescription(const BufferDescription& description)
{
    // A size of 4294967295 still passes; 4294967296 gives no record at all.
    const std::optional<std::uint32_t> size = narrowed32(description.size);
    if (!size)
        return std::nullopt;
    // The values are matched to the C record by position, so their order must follow its
    // declaration.
    return orix_buffer_description{*size, Core::toUnderlying(description.heapType), description.usageModes,
        description.mainUsageMode, description.mappingFlags, description.stride};
}

std::optional<orix_texture_description> orixTextureDescription(const TextureDescription& description)
{
    // The C field has 16 bits: 65535 levels fit, while 65536 would be cut to 0 and is refused
    // instead.
    if (description.mipLevels > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    // The empty braces zero the whole record, so a field that is not assigned below reaches the
    // driver as zero rather than as garbage.
    orix_texture_description record{};
    record.type = Core::toUnderlying(description.type);
    record.width = description.width;
    record.height = description.height;
    record.depth = description.depth;
    record.layers = description.layers;
    record.mip_levels = static_cast<std::uint16_t>(description.mipLevels);
    record.format = description.format;
    record.usage = description.usageModes;
    record.main_usage = description.mainUsageMode;
    record.heap_type = Core::toUnderlying(description.heapType);
    record.sample_count = description.sampleCount;
    record.sample_quality = description.sampleQuality;
    return record;
}

orix_texture_view_description orixTextureViewDescription(const TextureViewDescription& description)
{
    orix_texture_view_description record{};
    record.type = Core::toUnderlying(description.type);
    record.format = description.format;
    record.sample_count = description.sampleCount;
    // The swizzle array is ordered red, green, blue, alpha.
    record.swizzle_r = description.swizzle[0];
    record.swizzle_g = description.swizzle[1];
    record.swizzle_b = description.swizzle[2];
    record.swizzle_a = description.swizzle[3];
    // The view's usage mode is what the C record calls its aspect.
    record.aspect = description.usageMode;
    record.first_mip_level = description.baseMipLevel;
    record.mip_level_count = description.levelCount;
    record.first_layer = description.baseArrayLayer;
    record.layer_count = description.layerCount;
    return record;
}

orix_sampler_description orixSamplerDescription(const SamplerDescription& description)
{
    orix_sampler_description record{};
    record.filter = description.filter;
    record.address_u = Core::toUnderlying(description.addressU);
    record.address_v = Core::toUnderlying(description.addressV);
    record.address_w = Core::toUnderlying(description.addressW);
    record.mip_lod_bias = description.mipLodBias;
    record.max_anisotropy = description.maxAnisotropy;
    // The C record takes a number here, so the boolean is written out as 1 or 0.
    record.comparison_enabled = description.comparisonEnabled ? 1 : 0;
    record.comparison_function = Core::toUnderlying(description.comparisonFunction);
    record.border_color[0] = description.borderColor.x;
    record.border_color[1] = description.borderColor.y;
    record.border_color[2] = description.borderColor.z;
    record.border_color[3] = description.borderColor.w;
    record.min_lod = description.minLod;
    record.max_lod = description.maxLod;
    return record;
}

orix_renderpass_color_attachment_description orixColorAttachmentDescription(
    const RenderPassAttachmentDescription& description)
{
    const Math::Float4& clear = description.clearValue;
    // Filled by position, with the clear colour as a nested group of four in x, y, z, w order.
    return {description.format, description.sampleCount, description.sampleQuality,
        Core::toUnderlying(description.beginAction), Core::toUnderlying(description.endAction),
        {clear.x, clear.y, clear.z, clear.w}};
}

orix_renderpass_depth_stencil_description orixDepthStencilDescription(
    const RenderPassDepthStencilDescription& description)
{
    // Also by position: the depth actions come before the stencil actions, and each pair is begin,
    // then end. Swapping the pairs could go unnoticed by the compiler, as they are all plain
    // numbers by then.
    return {description.format, description.sampleCount, description.sampleQuality,
        Core::toUnderlying(description.beginAction), Core::toUnderlying(description.endAction),
        Core::toUnderlying(description.stencilBeginAction), Core::toUnderlying(description.stencilEndAction),
        description.clearDepth, description.clearStencil};
}

orix_swap_chain_create_info orixSwapChainCreateInfo(
    const SwapChainCreateInfo& info, const char* windowSystemName, orix_swap_chain oldSwapChain)
{
    orix_swap_chain_create_info record{};
    record.display = reinterpret_cast<void*>(info.displayHandle);
    // The handles are only reinterpreted as pointers; nothing here checks them or takes ownership
    // of them.
    record.window = reinterpret_cast<void*>(info.windowHandle);
    // Only the pointer is stored, so the caller's string must outlive every use of the record.
    record.window_system_name = windowSystemName;
    record.surface = reinterpret_cast<void*>(info.nativeHandleWord);
    record.color_format = info.colorFormat;
    record.depth_stencil_format = info.depthStencilFormat;
    record.width = info.width;
    record.height = info.height;
    record.buffer_count = static_cast<std::uint32_t>(info.bufferCount);
    record.flags = info.flags;
    record.x = info.overlayX;
    record.y = info.overlayY;
    // No reference is added here, so the caller must keep the old swap chain alive until the
    // record has been used.
    record.old_swap_chain = oldSwapChain;
    return record;
}

} // namespace Korvel::Graphics::Driver::Orix
