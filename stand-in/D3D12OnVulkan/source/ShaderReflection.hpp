// What a shader module declares of descriptors and entry points, read from its SPIR-V: pipeline
// states lay their descriptor sets out by it.
#pragma once

#include "ShaderCode.hpp"
#include "SpirvModule.hpp"

#include <vulkan/vulkan.h>

#include <optional>
#include <string>
#include <vector>

namespace D3D12OnVulkan {

struct ReflectedBinding {
    std::uint32_t set;
    std::uint32_t binding;
    std::uint32_t count; // 0 for an array without a size
    VkDescriptorType type;
    bool readOnly;            // storage buffers that are never written
    VkImageViewType viewType; // images: the view type the shader's image type needs
    bool multisampled;        // images
    VkShaderStageFlags stages;
};

struct ShaderReflection {
    std::string entryPoint;
    std::vector<ReflectedBinding> bindings;
};

// Empty (with the reason) when the module has no entry point of the stage or declares a
// descriptor this layer cannot bind.
std::optional<ShaderReflection> reflectShader(const SpirvModule& module, ShaderStage stage, std::string& error);

VkShaderStageFlagBits vulkanStageOf(ShaderStage stage);

} // namespace D3D12OnVulkan
