/*
 * Recycles descriptor pools and mapped uniform buffers by timeline point. Each kind moves through
 * three lists: current while commands are recorded, retired once stamped with a submission's
 * point, and spare after the queue has passed that point. Allocation draws on the current list,
 * then on the spares, and creates new Vulkan objects only when both are used up. Points must be
 * passed to retire in rising order, because reclaim looks only at the front of the retired lists.
 */
#include "TransientAllocator.hpp"

#include "VulkanContext.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>

namespace D3D12OnVulkan {
namespace {

constexpr std::uint32_t setsPerPool = 1024;
constexpr VkDeviceSize chunkSize = 1 << 20;

} // namespace

// Destroys all three lists of both kinds without waiting, so the queue must have finished with
// them by now.
TransientAllocator::~TransientAllocator()
{
    VkDevice device = vulkan_.device();
    auto destroyPool = [device](VkDescriptorPool pool) { vkDestroyDescriptorPool(device, pool, nullptr); };
    auto destroyChunk = [device](const Chunk& chunk) {
        vkDestroyBuffer(device, chunk.buffer, nullptr);
        vkFreeMemory(device, chunk.memory, nullptr);
    };
    for (const Pool& pool : current_)
        destroyPool(pool.pool);
    for (const Pool& pool : retiredPools_)
        destroyPool(pool.pool);
    for (VkDescriptorPool pool : spares_)
        destroyPool(pool);
    for (const Chunk& chunk : currentChunks_)
        destroyChunk(chunk);
    for (const Chunk& chunk : retiredChunks_)
        destroyChunk(chunk);
    for (const Chunk& chunk : spareChunks_)
        destroyChunk(chunk);
}

void TransientAllocator::reclaim(std::uint64_t completedPoint)
{
    // Stops at the first entry still in use. With retired points 3, 4, 6 and completedPoint 4, the
    // first two become spare and the third stays.
    while (!retiredPools_.empty() && retiredPools_.front().point <= completedPoint) {
        // The reset frees all sets of the pool at once, which is why no set is ever freed singly.
        // Chunks need no such step; their bytes are simply overwritten.
        vkResetDescriptorPool(vulkan_.device(), retiredPools_.front().pool, 0);
        spares_.push_back(retiredPools_.front().pool);
        retiredPools_.pop_front();
    }
    while (!retiredChunks_.empty() && retiredChunks_.front().point <= completedPoint) {
        spareChunks_.push_back(retiredChunks_.front());
        retiredChunks_.pop_front();
    }
}

void TransientAllocator::retire(std::uint64_t point)
{
    for (Pool& pool : current_) {
        pool.point = point;
        retiredPools_.push_back(pool);
    }
    current_.clear();
    for (Chunk& chunk : currentChunks_) {
        chunk.point = point;
        retiredChunks_.push_back(chunk);
    }
    currentChunks_.clear();
    chunkUsed_ = 0;
}

bool TransientAllocator::newPool()
{
    // The point 0 is only a placeholder until retire stamps the real one.
    if (!spares_.empty()) {
        current_.push_back(Pool{spares_.back(), 0});
        spares_.pop_back();
        return true;
    }
    // Generous for the usual mix; a pool that runs dry is followed by another.
    const VkDescriptorPoolSize sizes[] = {
        {VK_DESCRIPTOR_TYPE_SAMPLER, 2 * setsPerPool},
        {VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, 4 * setsPerPool},
        {VK_DESCRIPTOR_TYPE_STORAGE_IMAGE, setsPerPool / 2},
        {VK_DESCRIPTOR_TYPE_UNIFORM_TEXEL_BUFFER, setsPerPool / 4},
        {VK_DESCRIPTOR_TYPE_STORAGE_TEXEL_BUFFER, setsPerPool / 4},
        {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 2 * setsPerPool},
        {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, setsPerPool},
        {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER_DYNAMIC, setsPerPool},
    };
    auto info = vulkanStruct<VkDescriptorPoolCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO);
    info.maxSets = setsPerPool;
    info.poolSizeCount = static_cast<std::uint32_t>(std::size(sizes));
    info.pPoolSizes = sizes;
    VkDescriptorPool pool = VK_NULL_HANDLE;
    if (vkCreateDescriptorPool(vulkan_.device(), &info, nullptr, &pool) != VK_SUCCESS)
        return false;
    current_.push_back(Pool{pool, 0});
    return true;
}

VkDescriptorSet TransientAllocator::allocateSet(VkDescriptorSetLayout layout)
{
    // The first try uses the newest pool, the second a further one, since a failure usually means
    // that the pool has run dry. The drained pool stays in current_, as sets from it are still in
    // use. A layout that fails in the further pool as well yields null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (current_.empty() || attempt == 1) {
            if (!newPool())
                return VK_NULL_HANDLE;
        }
        auto info = vulkanStruct<VkDescriptorSetAllocateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO);
        info.descriptorPool = current_.back().pool;
        info.descriptorSetCount = 1;
        info.pSetLayouts = &layout;
        VkDescriptorSet set = VK_NULL_HANDLE;
        if (vkAllocateDescriptorSets(vulkan_.device(), &info, &set) == VK_SUCCESS)
            return set;
    }
    return VK_NULL_HANDLE;
}

bool TransientAllocator::newChunk()
{
    chunkUsed_ = 0;
    if (!spareChunks_.empty()) {
        currentChunks_.push_back(spareChunks_.back());
        spareChunks_.pop_back();
        return true;
    }
    VkDevice device = vulkan_.device();
    Chunk chunk{};
    auto info = vulkanStruct<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
    info.size = chunkSize;
    info.usage = VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    if (vkCreateBuffer(device, &info, nullptr, &chunk.buffer) != VK_SUCCESS)
        return false;
    VkMemoryRequirements requirements;
    vkGetBufferMemoryRequirements(device, chunk.buffer, &requirements);
    // Host coherent memory makes writes through the mapped pointer visible to the device without a
    // flush, so callers just fill in the data.
    std::optional<std::uint32_t> type = vulkan_.memoryType(
        requirements.memoryTypeBits, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, 0);
    auto allocation = vulkanStruct<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
    allocation.allocationSize = requirements.size;
    allocation.memoryTypeIndex = type.value_or(0);
    void* mapped = nullptr;
    // A missing type is tested first, so the index 0 put in above is never used for an allocation.
    // The chunk stays mapped for its whole life, and freeing its memory also ends the mapping.
    if (!type || vkAllocateMemory(device, &allocation, nullptr, &chunk.memory) != VK_SUCCESS ||
        vkBindBufferMemory(device, chunk.buffer, chunk.memory, 0) != VK_SUCCESS ||
        vkMapMemory(device, chunk.memory, 0, VK_WHOLE_SIZE, 0, &mapped) != VK_SUCCESS) {
        vkDestroyBuffer(device, chunk.buffer, nullptr);
        if (chunk.memory)
            vkFreeMemory(device, chunk.memory, nullptr);
        return false;
    }
    chunk.mapped = static_cast<std::byte*>(mapped);
    currentChunks_.push_back(chunk);
    return true;
}

TransientAllocator::Constants TransientAllocator::allocateConstants()
{
    std::uint32_t alignment = std::max<std::uint32_t>(
        static_cast<std::uint32_t>(vulkan_.capabilities().limits.minUniformBufferOffsetAlignment), 16);
    // Rounds up to the alignment: with 64 and 256 bytes used, (256 + 63) / 64 * 64 stays 256. At
    // that spacing a chunk holds 1048576 / 256 = 4096 ranges, and the next request takes another
    // chunk.
    std::uint32_t offset = (chunkUsed_ + alignment - 1) / alignment * alignment;
    if (currentChunks_.empty() || offset + constantsRange > chunkSize) {
        if (!newChunk())
            return Constants{VK_NULL_HANDLE, 0, nullptr};
        offset = 0;
    }
    chunkUsed_ = offset + constantsRange;
    const Chunk& chunk = currentChunks_.back();
    return Constants{chunk.buffer, offset, chunk.mapped + offset};
}

} // namespace D3D12OnVulkan
