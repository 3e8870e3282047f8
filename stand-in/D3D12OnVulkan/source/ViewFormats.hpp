// The Vulkan format, aspects and components of a view of a texture in a given format.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

#include <optional>

namespace D3D12OnVulkan {

class Resource;

enum class ViewPurpose { Sample, RenderTarget, DepthStencil };

struct ViewFormat {
    VkFormat format;
    VkImageAspectFlags aspects;
    VkComponentMapping components; // identity for render targets and depth stencils
};

// Empty when the texture cannot be viewed that way. A format of another class than the texture's,
// or one that a texture of fixed format does not take, falls back to the texture's own format.
std::optional<ViewFormat> viewFormatOf(const Resource& texture, DXGI_FORMAT format, ViewPurpose purpose);

// Shader4ComponentMapping applied over the components a view format already has.
VkComponentMapping mappedComponents(VkComponentMapping base, UINT mapping);

bool isDepthFormat(VkFormat format);

} // namespace D3D12OnVulkan
