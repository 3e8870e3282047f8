// The Vulkan instance, device and queue under one Direct3D 12 device.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace D3D12OnVulkan {

bool validationLayerInstalled();

class VulkanContext {
public:
    // The first Vulkan device with a graphics and compute queue and timeline semaphores; null when
    // there is none. With validation the Khronos layer is enabled and reports to standard error.
    static std::unique_ptr<VulkanContext> create(bool validation);
    ~VulkanContext();

    VulkanContext(const VulkanContext&) = delete;
    VulkanContext& operator=(const VulkanContext&) = delete;

    VkDevice device() const { return device_; }
    VkPhysicalDevice physicalDevice() const { return physicalDevice_; }
    VkQueue queue() const { return queue_; }
    std::uint32_t queueFamily() const { return queueFamily_; }
    bool validation() const { return messenger_ != VK_NULL_HANDLE; }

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
    std::mutex submissionMutex_;
};

} // namespace D3D12OnVulkan
