// The draws of the Orix draw benchmark recorded directly in Vulkan: one render pass into a small
// colour target, one pipeline, a uniform buffer, a vertex buffer, and per draw a push of
// constants and a three-vertex draw.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <vector>

class VulkanDirectDraws {
public:
    VulkanDirectDraws() = default;
    VulkanDirectDraws(const VulkanDirectDraws&) = delete;
    VulkanDirectDraws& operator=(const VulkanDirectDraws&) = delete;
    ~VulkanDirectDraws();

    // False when there is no Vulkan device or any object cannot be made.
    bool create(const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader);
    // Records the frame's draws into the command buffer.
    void record(uint32_t drawCount);
    void submitAndWait();

private:
    bool createDevice();
    bool createTarget();
    bool createPipeline(const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader);
    bool createBuffer(
        VkDeviceSize size, VkBufferUsageFlags usage, const void* data, VkBuffer& buffer, VkDeviceMemory& memory);

    static constexpr uint32_t extent = 64;

    VkInstance instance = VK_NULL_HANDLE;
    VkPhysicalDevice physicalDevice = VK_NULL_HANDLE;
    VkDevice device = VK_NULL_HANDLE;
    uint32_t queueFamily = 0;
    VkQueue queue = VK_NULL_HANDLE;
    VkImage image = VK_NULL_HANDLE;
    VkDeviceMemory imageMemory = VK_NULL_HANDLE;
    VkImageView imageView = VK_NULL_HANDLE;
    VkRenderPass renderPass = VK_NULL_HANDLE;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    VkDescriptorSetLayout setLayout = VK_NULL_HANDLE;
    VkPipelineLayout pipelineLayout = VK_NULL_HANDLE;
    VkPipeline pipeline = VK_NULL_HANDLE;
    VkDescriptorPool descriptorPool = VK_NULL_HANDLE;
    VkDescriptorSet descriptorSet = VK_NULL_HANDLE;
    VkBuffer uniformBuffer = VK_NULL_HANDLE;
    VkDeviceMemory uniformMemory = VK_NULL_HANDLE;
    VkBuffer vertexBuffer = VK_NULL_HANDLE;
    VkDeviceMemory vertexMemory = VK_NULL_HANDLE;
    VkCommandPool commandPool = VK_NULL_HANDLE;
    VkCommandBuffer commandBuffer = VK_NULL_HANDLE;
    VkFence fence = VK_NULL_HANDLE;
};
