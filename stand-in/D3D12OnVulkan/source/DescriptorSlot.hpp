// One descriptor of a heap: what a view or sampler creation wrote, ready for Vulkan. A CPU
// descriptor handle is the address of a slot, so the size of a slot is the handle increment.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>

namespace D3D12OnVulkan {

class Resource;

enum class DescriptorKind : std::uint8_t {
    Empty,         // never written
    Null,          // a view without a resource: shaders read zeros
    SampledImage,  // shader resource view of a texture
    UniformBuffer, // constant buffer view
    StorageBuffer, // unordered access view of a buffer
    Sampler,
    RenderTarget,
    DepthStencil,
};

struct DescriptorSlot {
    DescriptorKind kind;
    std::uint8_t samples;         // render targets and depth stencils
    std::uint8_t readOnlyAspects; // depth stencils: the aspects the view only reads
    VkImageViewType viewType;     // views of textures
    VkFormat format;              // views of textures
    Resource* resource;
    union {
        VkImageView imageView;
        VkBuffer buffer;
        VkSampler sampler;
    };
    // Views of textures: the subresources they cover. Buffers: the bytes.
    union {
        struct {
            std::uint16_t firstMip, mipCount, firstLayer, layerCount;
            std::uint32_t width, height; // of the first mip
        } image;
        struct {
            VkDeviceSize offset, range;
        } bytes;
    };
    VkImageAspectFlags aspects; // views of textures
    std::uint32_t reserved[3];
};

static_assert(sizeof(DescriptorSlot) == 64);
constexpr unsigned descriptorSlotSize = sizeof(DescriptorSlot);

inline DescriptorSlot* slotAt(std::uintptr_t cpuHandle)
{
    return reinterpret_cast<DescriptorSlot*>(cpuHandle);
}

} // namespace D3D12OnVulkan
