// A graphics pipeline state's fixed functions in Vulkan's terms, checked once, from which a
// Vulkan pipeline is made for each set of attachment formats it is drawn with.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"
#include "ShaderCode.hpp"

#include <vulkan/vulkan.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace D3D12OnVulkan {

class VulkanContext;

// What the bound render targets are: a pipeline is specialised for them.
struct AttachmentFormats {
    std::uint32_t colorCount = 0;
    std::array<VkFormat, D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT> colors{};
    VkFormat depthStencil = VK_FORMAT_UNDEFINED;
    VkSampleCountFlagBits samples = VK_SAMPLE_COUNT_1_BIT;

    friend bool operator==(const AttachmentFormats&, const AttachmentFormats&) = default;
};

struct GraphicsPipelineDescription {
    std::vector<VkVertexInputBindingDescription> vertexBindings;
    std::vector<VkVertexInputAttributeDescription> vertexAttributes;
    std::vector<VkVertexInputBindingDivisorDescriptionEXT> divisors;
    VkPrimitiveTopology topology; // of the topology class; draws set the topology itself
    bool stripCut;                // strips restart at the all-ones index
    VkPipelineRasterizationStateCreateInfo rasterization;
    VkPipelineDepthStencilStateCreateInfo depthStencil;
    VkSampleMask sampleMask;
    bool alphaToCoverage;
    std::uint32_t renderTargetCount;
    std::array<VkPipelineColorBlendAttachmentState, D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT> blend;
    AttachmentFormats declared; // the formats the description names
};

// Empty (with the reason) for descriptions this layer or device cannot build. The vertex inputs
// are those of the vertex shader's object code.
std::optional<GraphicsPipelineDescription> describeGraphicsPipeline(const D3D12_GRAPHICS_PIPELINE_STATE_DESC& desc,
    const std::vector<InputSemantic>& vertexInputs, const VulkanContext& vulkan, std::string& error);

struct ShaderStageModule {
    VkShaderStageFlagBits stage;
    VkShaderModule module;
    std::string entryPoint;
};

// Null when Vulkan refuses the pipeline.
VkPipeline createGraphicsPipeline(const VulkanContext& vulkan, const GraphicsPipelineDescription& description,
    const std::vector<ShaderStageModule>& stages, VkPipelineLayout layout, const AttachmentFormats& attachments);

} // namespace D3D12OnVulkan
