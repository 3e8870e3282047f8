// The Vulkan side of a root signature for a set of shaders: one descriptor set per register space
// the shaders use, each binding tied to the root parameter (and table offset) that feeds it.
// Root constants are dynamic uniform buffers; static samplers are immutable samplers.
#pragma once

#include "RootSignatureLayout.hpp"
#include "ShaderReflection.hpp"

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace D3D12OnVulkan {

class Device;

enum class BindingSource : std::uint8_t { Table, Constants, StaticSampler };

struct SetBinding {
    std::uint32_t binding;
    VkDescriptorType type;
    std::uint32_t count;
    BindingSource source;
    std::uint32_t parameter;   // tables and constants
    std::uint32_t tableOffset; // tables: the descriptor of element 0
    VkImageViewType viewType;  // images

    friend bool operator==(const SetBinding&, const SetBinding&) = default;
};

struct DescriptorSetPlan {
    VkDescriptorSetLayout layout = VK_NULL_HANDLE;
    std::vector<SetBinding> bindings;
    std::uint64_t tableParameters = 0;            // bit per root parameter whose table feeds the set
    std::uint64_t constantParameters = 0;         // bit per root parameter whose constants feed it
    std::vector<std::uint32_t> dynamicParameters; // constants, in the order of their dynamic offsets
    bool samplerTables = false;                   // the set's tables lie in the sampler heap
    VkShaderStageFlags stages = 0;
    std::vector<std::vector<VkSampler>> immutableSamplers; // per binding; empty for the others
};

struct PipelineLayout {
    VkPipelineLayout layout = VK_NULL_HANDLE;
    std::vector<const DescriptorSetPlan*> sets; // by set number; empty plans need no set bound
};

// The layouts of one root signature, shared by every pipeline state whose shaders bind the same
// registers the same way, so that switching between them keeps the bound descriptor sets.
class PipelineLayoutCache {
public:
    PipelineLayoutCache(Device& device, const RootSignatureLayout& rootSignature);
    ~PipelineLayoutCache();
    PipelineLayoutCache(const PipelineLayoutCache&) = delete;
    PipelineLayoutCache& operator=(const PipelineLayoutCache&) = delete;

    // Null (with the reason) when a shader binding has no root parameter or the device cannot
    // hold the layout.
    const PipelineLayout* layoutFor(
        const std::vector<ReflectedBinding>& bindings, VkShaderStageFlags stages, std::string& error);

    // Each root parameter's first value in the list of all root constants.
    std::uint32_t constantOffset(std::uint32_t parameter) const { return constantOffsets_[parameter]; }

private:
    bool locate(const ReflectedBinding& shader, VkShaderStageFlags stages, SetBinding& binding,
        std::vector<VkSampler>& immutable, std::string& error) const;
    const DescriptorSetPlan* planFor(std::vector<SetBinding> bindings,
        const std::vector<std::vector<VkSampler>>& immutable, VkShaderStageFlags stages);

    Device& device_;
    const RootSignatureLayout& rootSignature_;
    std::vector<std::uint32_t> constantOffsets_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<DescriptorSetPlan>> plans_;
    struct Layout {
        std::vector<const DescriptorSetPlan*> sets;
        std::unique_ptr<PipelineLayout> layout;
    };
    std::vector<Layout> layouts_;
};

} // namespace D3D12OnVulkan
