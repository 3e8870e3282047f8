#include "EnumMappings.hpp"

namespace D3D12OnVulkan {

VkCompareOp compareOpOf(D3D12_COMPARISON_FUNC function)
{
    // The platform's functions follow Vulkan's order, one higher.
    if (function == D3D12_COMPARISON_FUNC_NONE || function > D3D12_COMPARISON_FUNC_ALWAYS)
        return VK_COMPARE_OP_NEVER;
    return static_cast<VkCompareOp>(function - 1);
}

} // namespace D3D12OnVulkan
