// What a queue's submissions use only while they run: descriptor sets and the memory root
// constants are read from. Everything taken between two retire calls belongs to the submission
// of the second call's timeline point and is reused once the queue has passed that point.
#pragma once

#include <vulkan/vulkan.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace D3D12OnVulkan {

class VulkanContext;

class TransientAllocator {
public:
    explicit TransientAllocator(VulkanContext& vulkan) : vulkan_(vulkan) { }
    ~TransientAllocator();
    TransientAllocator(const TransientAllocator&) = delete;
    TransientAllocator& operator=(const TransientAllocator&) = delete;

    // Makes what submissions up to the point used available again.
    void reclaim(std::uint64_t completedPoint);
    // Hands what was taken since the last call to the submission of the point.
    void retire(std::uint64_t point);

    // Null when the device is out of memory.
    VkDescriptorSet allocateSet(VkDescriptorSetLayout layout);

    struct Constants {
        VkBuffer buffer;
        std::uint32_t offset;
        void* data;
    };
    // Space for one root parameter's constants, read through a dynamic uniform buffer of
    // constantsRange bytes at the offset; the buffer is null when memory runs out.
    Constants allocateConstants();
    static constexpr std::uint32_t constantsRange = 256;

private:
    struct Pool {
        VkDescriptorPool pool;
        std::uint64_t point;
    };
    struct Chunk {
        VkBuffer buffer;
        VkDeviceMemory memory;
        std::byte* mapped;
        std::uint64_t point;
    };

    bool newPool();
    bool newChunk();

    VulkanContext& vulkan_;
    std::vector<Pool> current_;            // pools taken since the last retire, the last one in use
    std::deque<Pool> retiredPools_;        // in submission order
    std::vector<VkDescriptorPool> spares_; // reset, ready
    std::vector<Chunk> currentChunks_;
    std::deque<Chunk> retiredChunks_;
    std::vector<Chunk> spareChunks_;
    std::uint32_t chunkUsed_ = 0;
};

} // namespace D3D12OnVulkan
