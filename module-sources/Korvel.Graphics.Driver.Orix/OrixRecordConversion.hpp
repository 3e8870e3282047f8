// The device interface's description records as the records of the Orix C interface.
#pragma once

#include "orix/orix.h"

#include "Korvel.Graphics.Driver.Interface/RenderPassDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include <optional>

namespace Korvel::Graphics::Driver::Orix {

// Empty for a size beyond 32 bits: the C record cannot hold it, and a cut size would make a
// smaller buffer than asked for.
std::optional<orix_buffer_description> orixBufferDescription(const BufferDescription& description);
// Empty for more mip levels than the record's 16 bits hold. The swizzle stays behind: it
// reaches the driver with the views.
std::optional<orix_texture_description> orixTextureDescription(const TextureDescription& description);
orix_texture_view_description orixTextureViewDescription(const TextureViewDescription& description);
orix_sampler_description orixSamplerDescription(const SamplerDescription& description);
orix_renderpass_color_attachment_description orixColorAttachmentDescription(
    const RenderPassAttachmentDescription& description);
orix_renderpass_depth_stencil_description orixDepthStencilDescription(
    const RenderPassDepthStencilDescription& description);
// The record points at windowSystemName (the info's name as a C string) and names the replaced
// swap chain by its handle; the two reserved words stay zero, the buffer count is cut to its
// low 32 bits.
orix_swap_chain_create_info orixSwapChainCreateInfo(
    const SwapChainCreateInfo& info, const char* windowSystemName, orix_swap_chain oldSwapChain);

} // namespace Korvel::Graphics::Driver::Orix
