/*
 * Builds the Vulkan objects for a frame of small draws once, then records and submits that frame
 * on demand. create() opens the device and makes the target, pipeline, buffers, descriptor set,
 * command buffer and fence, in the order in which they depend on each other. After it has returned
 * true, each frame is a record() followed by submitAndWait(), which reuse the one command buffer
 * and the one fence. Because submitAndWait() blocks until the GPU is done, the next record() may
 * overwrite the command buffer.
 */
#include "VulkanDirectDraws.hpp"

#include <cstring>
#include <stdexcept>

using Korvel::Graphics::Driver::Testing::VulkanBuffer;
using Korvel::Graphics::Driver::Testing::VulkanTestDevice;

// A null device means that create() was never called or found no device, so there is nothing to
// release. After a creation that stopped halfway, the handles not reached are still
// VK_NULL_HANDLE, which the vkDestroy calls ignore.
VulkanDirectDraws::~VulkanDirectDraws()
{
    if (device == VK_NULL_HANDLE)
        return;
    // Vulkan forbids destroying objects that submitted work still uses.
    vkDeviceWaitIdle(device);
    vkDestroyFence(device, fence, nullptr);
    vulkan->destroy(vertexBuffer);
    vulkan->destroy(uniformBuffer);
    // Takes the descriptor set with it, which is why the set is not freed by itself.
    vkDestroyDescriptorPool(device, descriptorPool, nullptr);
    vkDestroyPipeline(device, pipeline, nullptr);
    vkDestroyPipelineLayout(device, pipelineLayout, nullptr);
    vkDestroyDescriptorSetLayout(device, setLayout, nullptr);
    // Goes before the target, whose view it refers to.
    vkDestroyFramebuffer(device, framebuffer, nullptr);
    vkDestroyRenderPass(device, renderPass, nullptr);
    vulkan->destroy(target);
}

bool VulkanDirectDraws::create(const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader)
{
    vulkan = VulkanTestDevice::create("VulkanDirectDraws", false);
    if (!vulkan)
        return false;
    // Stored before the objects are made, so that the destructor also cleans up after a
    // createObjects that fails.
    device = vulkan->device();
    // Turns a std::runtime_error thrown on the way into a plain false; exceptions of other types
    // still reach the caller.
    try {
        return createObjects(vertexShader, fragmentShader);
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The order matters: the target step makes the render pass that the pipeline is built against, and
// the pipeline step makes the set layout that the descriptor set is allocated with.
bool VulkanDirectDraws::createObjects(
    const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader)
{
    createTarget();
    if (!createPipeline(vertexShader, fragmentShader))
        return false;
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    // Three vertices of two floats, 24 bytes in all, matching the 8-byte stride declared in
    // createPipeline.
    const float positions[6] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    uniformBuffer = createBuffer(sizeof red, VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT, red);
    vertexBuffer = createBuffer(sizeof positions, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT, positions);

    // Room for exactly one set holding one uniform buffer; a second set or binding needs larger
    // counts here.
    VkDescriptorPoolSize poolSize{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1};
    VkDescriptorPoolCreateInfo poolInfo{};
    poolInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    poolInfo.maxSets = 1;
    poolInfo.poolSizeCount = 1;
    poolInfo.pPoolSizes = &poolSize;
    if (vkCreateDescriptorPool(device, &poolInfo, nullptr, &descriptorPool) != VK_SUCCESS)
        return false;
    VkDescriptorSetAllocateInfo setInfo{};
    setInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    setInfo.descriptorPool = descriptorPool;
    setInfo.descriptorSetCount = 1;
    setInfo.pSetLayouts = &setLayout;
    if (vkAllocateDescriptorSets(device, &setInfo, &descriptorSet) != VK_SUCCESS)
        return false;
    VkDescriptorBufferInfo bufferInfo{uniformBuffer.buffer, 0, sizeof red};
    VkWriteDescriptorSet write{};
    write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    write.dstSet = descriptorSet;
    write.descriptorCount = 1;
    write.descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    write.pBufferInfo = &bufferInfo;
    // The set is written once and then bound by every record(), so the uniform buffer must live as
    // long as the set is in use.
    vkUpdateDescriptorSets(device, 1, &write, 0, nullptr);

    VkCommandBufferAllocateInfo commandInfo{};
    commandInfo.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    commandInfo.commandPool = vulkan->commandPool();
    commandInfo.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    commandInfo.commandBufferCount = 1;
    if (vkAllocateCommandBuffers(device, &commandInfo, &commandBuffer) != VK_SUCCESS)
        return false;
    // Without the signalled flag the fence starts unsignalled, as vkQueueSubmit requires.
    VkFenceCreateInfo fenceInfo{};
    fenceInfo.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
    return vkCreateFence(device, &fenceInfo, nullptr, &fence) == VK_SUCCESS;
}

void VulkanDirectDraws::createTarget()
{
    target = vulkan->createImage(VK_FORMAT_R8G8B8A8_UNORM,
        VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT, extent, extent, 1, VK_IMAGE_VIEW_TYPE_2D,
        VK_IMAGE_ASPECT_COLOR_BIT);
    // The format has to match the image made above, or the framebuffer would not be compatible
    // with the pass.
    renderPass = vulkan->createColorRenderPass(VK_FORMAT_R8G8B8A8_UNORM, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL);
    framebuffer = vulkan->createFramebuffer(renderPass, target.view, extent, extent);
}

bool VulkanDirectDraws::createPipeline(
    const std::vector<uint32_t>& vertexShader, const std::vector<uint32_t>& fragmentShader)
{
    VkDescriptorSetLayoutBinding binding{
        0, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1, VK_SHADER_STAGE_ALL_GRAPHICS, nullptr};
    VkDescriptorSetLayoutCreateInfo setInfo{};
    setInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
    setInfo.bindingCount = 1;
    setInfo.pBindings = &binding;
    if (vkCreateDescriptorSetLayout(device, &setInfo, nullptr, &setLayout) != VK_SUCCESS)
        return false;
    // 16 bytes are the four floats that record() pushes per draw. The stage flags must stay the
    // same in both places.
    VkPushConstantRange constants{VK_SHADER_STAGE_ALL_GRAPHICS, 0, 16};
    VkPipelineLayoutCreateInfo layoutInfo{};
    layoutInfo.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
    layoutInfo.setLayoutCount = 1;
    layoutInfo.pSetLayouts = &setLayout;
    layoutInfo.pushConstantRangeCount = 1;
    layoutInfo.pPushConstantRanges = &constants;
    if (vkCreatePipelineLayout(device, &layoutInfo, nullptr, &pipelineLayout) != VK_SUCCESS)
        return false;

    // The shaders are vectors of 32-bit words while Vulkan wants the size in bytes, hence the
    // factor of 4.
    VkShaderModule vertex = vulkan->createShaderModule(vertexShader.data(), vertexShader.size() * 4);
    VkShaderModule fragment = vulkan->createShaderModule(fragmentShader.data(), fragmentShader.size() * 4);
    VkPipelineShaderStageCreateInfo stages[2]{};
    stages[0].sType = stages[1].sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    stages[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
    stages[0].module = vertex;
    stages[0].pName = "main";
    stages[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
    stages[1].module = fragment;
    stages[1].pName = "main";
    // Stride 8 is two 32-bit floats, the x and y of one vertex.
    VkVertexInputBindingDescription vertexBinding{0, 8, VK_VERTEX_INPUT_RATE_VERTEX};
    VkVertexInputAttributeDescription attribute{0, 0, VK_FORMAT_R32G32_SFLOAT, 0};
    VkPipelineVertexInputStateCreateInfo input{};
    input.sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO;
    input.vertexBindingDescriptionCount = 1;
    input.pVertexBindingDescriptions = &vertexBinding;
    input.vertexAttributeDescriptionCount = 1;
    input.pVertexAttributeDescriptions = &attribute;
    pipeline = vulkan->createGraphicsPipeline(pipelineLayout, renderPass, stages, input, extent, extent);
    // A module is needed only while the pipeline is being created, so both can go now.
    vkDestroyShaderModule(device, vertex, nullptr);
    vkDestroyShaderModule(device, fragment, nullptr);
    return true;
}

// Copies through the buffer's mapped pointer; data must hold at least size bytes.
VulkanBuffer VulkanDirectDraws::createBuffer(VkDeviceSize size, VkBufferUsageFlags usage, const void* data)
{
    VulkanBuffer buffer = vulkan->createBuffer(size, usage);
    std::memcpy(buffer.mapped, data, size);
    return buffer;
}

void VulkanDirectDraws::record(uint32_t drawCount)
{
    // Vulkan allows resetting a single command buffer only if its pool was created with the
    // reset-command-buffer flag, and only while the buffer is not pending on the queue.
    vkResetCommandBuffer(commandBuffer, 0);
    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    // A promise to submit each recording once, so record() has to run again before the next
    // submitAndWait().
    begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    vkBeginCommandBuffer(commandBuffer, &begin);
    VkClearValue clear{};
    clear.color = {{0.0f, 0.0f, 1.0f, 1.0f}};
    VkRenderPassBeginInfo pass{};
    pass.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    pass.renderPass = renderPass;
    pass.framebuffer = framebuffer;
    pass.renderArea = {{0, 0}, {extent, extent}};
    pass.clearValueCount = 1;
    pass.pClearValues = &clear;
    vkCmdBeginRenderPass(commandBuffer, &pass, VK_SUBPASS_CONTENTS_INLINE);
    // Pipeline, descriptor set and vertex buffer are bound once outside the loop, which leaves
    // just a push and a draw as the cost per draw.
    vkCmdBindPipeline(commandBuffer, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
    vkCmdBindDescriptorSets(
        commandBuffer, VK_PIPELINE_BIND_POINT_GRAPHICS, pipelineLayout, 0, 1, &descriptorSet, 0, nullptr);
    const VkDeviceSize offset = 0;
    vkCmdBindVertexBuffers(commandBuffer, 0, 1, &vertexBuffer.buffer, &offset);
    for (uint32_t i = 0; i < drawCount; ++i) {
        // The first float cycles through eight steps: draw 0 gets 0.0, draw 7 gets 0.07 and draw 8
        // is back at 0.0, so neighbouring draws push different constants.
        const float placement[4] = {static_cast<float>(i % 8) * 0.01f, 0.0f, 0.0f, 0.0f};
        vkCmdPushConstants(commandBuffer, pipelineLayout, VK_SHADER_STAGE_ALL_GRAPHICS, 0, sizeof placement, placement);
        vkCmdDraw(commandBuffer, 3, 1, 0, 0);
    }
    vkCmdEndRenderPass(commandBuffer);
    vkEndCommandBuffer(commandBuffer);
}

void VulkanDirectDraws::submitAndWait()
{
    VkSubmitInfo submit{};
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commandBuffer;
    vkQueueSubmit(vulkan->queue(), 1, &submit, fence);
    // The timeout is the largest value there is, so in effect the wait lasts until the frame is
    // finished.
    vkWaitForFences(device, 1, &fence, VK_TRUE, UINT64_MAX);
    // The next submission needs the fence unsignalled again.
    vkResetFences(device, 1, &fence);
}
