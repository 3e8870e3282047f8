// How each resource state maps onto Vulkan: the pipeline stages and accesses that use a resource
// in that state, and the image layout a texture is kept in while it is in that state.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

namespace D3D12OnVulkan {

struct VulkanUse {
    VkPipelineStageFlags stages;
    VkAccessFlags access;
    VkImageLayout layout;
};

bool isKnownResourceState(D3D12_RESOURCE_STATES state);
VulkanUse vulkanUseOf(D3D12_RESOURCE_STATES state);

} // namespace D3D12OnVulkan
