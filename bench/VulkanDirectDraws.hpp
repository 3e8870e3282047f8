// The draws of the Orix draw benchmark recorded directly in Vulkan: one render pass into a small
// colour target, one pipeline, a uniform buffer, a vertex buffer, and per draw a push of
// constants and a three-vertex draw.
#pragma once

#include "Korvel.Graphics.Driver.Interface/testing/VulkanTestDevice.hpp"

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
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
    bool createObjects(const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader);
    void createTarget();
    bool createPipeline(const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader);
    Korvel::Graphics::Driver::Testing::VulkanBuffer createBuffer(
        VkDeviceSize size, VkBufferUsageFlags usage, const void* data);

    static constexpr uint32_t extent = 64;

    // Declared first, so that it goes last.
    std::unique_ptr<Korvel::Graphics::Driver::Testing::VulkanTestDevice> vulkan;
    VkDevice device = VK_NULL_HANDLE; // vulkan's
    Korvel::Graphics::Driver::Testing::VulkanImage target;
    VkRenderPass renderPass = VK_NULL_HANDLE;
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    VkDescriptorSetLayout setLayout = VK_NULL_HANDLE;
    VkPipelineLayout pipelineLayout = VK_NULL_HANDLE;
    VkPipeline pipeline = VK_NULL_HANDLE;
    VkDescriptorPool descriptorPool = VK_NULL_HANDLE;
    VkDescriptorSet descriptorSet = VK_NULL_HANDLE;
    Korvel::Graphics::Driver::Testing::VulkanBuffer uniformBuffer;
    Korvel::Graphics::Driver::Testing::VulkanBuffer vertexBuffer;
    VkCommandBuffer commandBuffer = VK_NULL_HANDLE;
    VkFence fence = VK_NULL_HANDLE;
};
