// The platform's numbered vocabularies in Vulkan's terms.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

namespace D3D12OnVulkan {

// NONE (no comparison) maps to NEVER.
VkCompareOp compareOpOf(D3D12_COMPARISON_FUNC function);

} // namespace D3D12OnVulkan
