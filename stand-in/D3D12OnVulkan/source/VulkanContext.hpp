// The Vulkan instance, device and queue under one Direct3D 12 device.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace D3D12OnVulkan {

bool validationLayerInstalled();

// What the device offers beyond what the layer requires of every device.
struct VulkanCapabilities {
    VkPhysicalDeviceLimits limits;
    bool samplerAnisotropy;
    bool samplerFilterMinmax;
    bool customBorderColors;
    bool indexTypeUint8;
    bool vertexAttributeDivisor;
    bool depthClamp;
    bool depthBiasClamp;
    bool geometryShader;
    bool multiViewport;
    bool fillModeNonSolid;
    bool independentBlend;
    bool dualSourceBlend;
    bool scalarBlockLayout;
    bool surfaces;   // the instance can make Xlib surfaces
    bool swapchains; // the device can present to them
};

class VulkanContext {
public:
    // The first Vulkan 1.3 device with a graphics and compute queue, timeline semaphores and null
    // descriptors; null when there is none. With validation the Khronos layer is enabled and
    // reports to standard error.
    static std::unique_ptr<VulkanContext> create(bool validation);
    ~VulkanContext();

    VulkanContext(const VulkanContext&) = delete;
    VulkanContext& operator=(const VulkanContext&) = delete;

    VkInstance instance() const { return instance_; }
    VkDevice device() const { return device_; }
    VkPhysicalDevice physicalDevice() const { return physicalDevice_; }
    VkQueue queue() const { return queue_; }
    std::uint32_t queueFamily() const { return queueFamily_; }
    bool validation() const { return messenger_ != VK_NULL_HANDLE; }
    const VulkanCapabilities& capabilities() const { return capabilities_; }

    // A memory type among allowedTypes with every required property, the preferred ones if possible.
    std::optional<std::uint32_t> memoryType(
        std::uint32_t allowedTypes, VkMemoryPropertyFlags required, VkMemoryPropertyFlags preferred) const;
    VkMemoryPropertyFlags memoryProperties(std::uint32_t type) const;

    // Guards the queue and everything translated for it: submissions happen in one order.
    std::mutex& submissionMutex() { return submissionMutex_; }

private:
    VulkanContext() = default;
    bool createInstance(bool validation);
    bool createDevice();

    VkInstance instance_ = VK_NULL_HANDLE;
    VkDebugUtilsMessengerEXT messenger_ = VK_NULL_HANDLE;
    VkPhysicalDevice physicalDevice_ = VK_NULL_HANDLE;
    VkDevice device_ = VK_NULL_HANDLE;
    VkQueue queue_ = VK_NULL_HANDLE;
    std::uint32_t queueFamily_ = 0;
    VkPhysicalDeviceMemoryProperties memory_{};
    VulkanCapabilities capabilities_{};
    std::mutex submissionMutex_;
};

} // namespace D3D12OnVulkan
