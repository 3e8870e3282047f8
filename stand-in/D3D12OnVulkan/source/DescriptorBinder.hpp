// The root arguments of one bind point (graphics or compute) during translation, and the Vulkan
// descriptor sets made from them: a set is built from a snapshot of the tables' descriptors when
// a draw or dispatch needs it, kept while its tables and constants stay, and found again when a
// later draw names the same tables.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"
#include "PipelineLayout.hpp"

#include <vulkan/vulkan.h>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace D3D12OnVulkan {

class DescriptorHeap;
class Device;
class PipelineState;
class RootSignature;
class TransientAllocator;
struct DescriptorSlot;

struct ShaderVisibleHeaps {
    const DescriptorHeap* resources = nullptr;
    const DescriptorHeap* samplers = nullptr;
};

class DescriptorBinder {
public:
    DescriptorBinder(Device& device, TransientAllocator& transients, VkCommandBuffer buffer, VkPipelineBindPoint point);

    void setRootSignature(RootSignature* rootSignature);
    void setTable(std::uint32_t parameter, UINT64 baseDescriptor);
    void setConstants(std::uint32_t parameter, std::uint32_t offset, std::span<const std::uint32_t> values);

    // Binds the sets the pipeline state's layout needs; false when one cannot be made.
    bool bind(const PipelineState& pipeline, const ShaderVisibleHeaps& heaps);
    // Image layouts may have changed: sets are built anew from here on.
    void forgetSets();

private:
    static constexpr std::size_t keyTables = 8;
    static constexpr std::size_t keyBuffers = 4;
    struct SetKey {
        const DescriptorSetPlan* plan;
        std::array<UINT64, keyTables> tables;
        std::array<VkBuffer, keyBuffers> buffers;
        friend bool operator==(const SetKey&, const SetKey&) = default;
    };
    struct SetKeyHash {
        std::size_t operator()(const SetKey& key) const;
    };

    VkDescriptorSet setFor(
        const DescriptorSetPlan& plan, const ShaderVisibleHeaps& heaps, std::span<const VkBuffer> constantBuffers);
    VkDescriptorSet build(
        const DescriptorSetPlan& plan, const ShaderVisibleHeaps& heaps, std::span<const VkBuffer> constantBuffers);
    const DescriptorSlot* tableSlot(const SetBinding& binding, const ShaderVisibleHeaps& heaps, std::uint32_t element);
    bool usableImage(const DescriptorSlot& slot, const SetBinding& binding, VkImageLayout& layout);

    Device& device_;
    TransientAllocator& transients_;
    VkCommandBuffer buffer_;
    VkPipelineBindPoint point_;

    RootSignature* rootSignature_ = nullptr;
    std::array<UINT64, D3D12_MAX_ROOT_COST> tables_{};
    std::array<std::uint32_t, D3D12_MAX_ROOT_COST> constants_{};
    std::uint64_t changed_ = ~std::uint64_t(0); // parameters changed since the sets were bound

    const PipelineLayout* boundLayout_ = nullptr;
    struct BoundSet {
        VkDescriptorSet set = VK_NULL_HANDLE;
        std::array<VkBuffer, keyBuffers> buffers{};
        std::array<std::uint32_t, keyBuffers> offsets{};
    };
    std::vector<BoundSet> bound_;
    std::unordered_map<SetKey, VkDescriptorSet, SetKeyHash> sets_;
    bool reported_ = false;

    // Scratch for building sets, kept so that building allocates nothing once grown.
    std::vector<VkWriteDescriptorSet> writes_;
    std::vector<VkDescriptorImageInfo> images_;
    std::vector<VkDescriptorBufferInfo> buffers_;
    std::vector<VkBufferView> texelBuffers_;
};

} // namespace D3D12OnVulkan
