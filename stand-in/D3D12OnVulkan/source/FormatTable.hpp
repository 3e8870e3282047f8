// What the layer knows of each texel format: its Vulkan format and its block layout in memory.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

namespace D3D12OnVulkan {

enum class FormatKind : unsigned char {
    Color,        // one plane of colour texels
    Compressed,   // one plane of 4 x 4 blocks
    Depth,        // one depth plane
    DepthStencil, // a depth plane (0) and a stencil plane (1)
};

struct FormatInfo {
    DXGI_FORMAT format;
    VkFormat vulkanFormat;
    FormatKind kind;
    unsigned char blockBytes; // bytes of one texel, or of one 4 x 4 block
    bool typeless;
    VkFormat depthFormat; // typeless formats that may back depth-stencil resources: that format
};

// One plane as copies and footprints see it.
struct PlaneLayout {
    DXGI_FORMAT footprintFormat;
    unsigned blockWidth;
    unsigned blockHeight;
    unsigned blockBytes;
    VkImageAspectFlags aspect;
};

// Null for formats without a Vulkan counterpart (and for DXGI_FORMAT_UNKNOWN).
const FormatInfo* findFormat(DXGI_FORMAT format);

// The Vulkan format a texture of this format and these flags is created with.
VkFormat resourceVulkanFormat(const FormatInfo& info, D3D12_RESOURCE_FLAGS flags);

unsigned planeCount(const FormatInfo& info);
PlaneLayout planeLayout(const FormatInfo& info, unsigned plane);
// Every aspect of the format (depth and stencil together for combined formats).
VkImageAspectFlags allAspects(const FormatInfo& info);

} // namespace D3D12OnVulkan
