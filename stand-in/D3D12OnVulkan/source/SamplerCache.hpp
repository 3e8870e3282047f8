// The device's Vulkan samplers, one per distinct sampler description, kept for the device's life:
// descriptors only name them, and Vulkan limits how many samplers may exist.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <vulkan/vulkan.h>

#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class VulkanContext;

// Whether the description names filters, address modes and a comparison this layer knows.
bool isValidSampler(const D3D12_SAMPLER_DESC& desc);

class SamplerCache {
public:
    explicit SamplerCache(VulkanContext& vulkan) : vulkan_(vulkan) { }
    ~SamplerCache();
    SamplerCache(const SamplerCache&) = delete;
    SamplerCache& operator=(const SamplerCache&) = delete;

    // Null when the description is invalid or Vulkan refuses the sampler.
    VkSampler sampler(const D3D12_SAMPLER_DESC& desc);

private:
    struct Entry {
        D3D12_SAMPLER_DESC desc;
        VkSampler sampler;
    };

    VulkanContext& vulkan_;
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace D3D12OnVulkan
