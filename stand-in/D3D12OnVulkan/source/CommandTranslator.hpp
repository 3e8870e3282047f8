// Translates a recorded command stream into a Vulkan command buffer. Runs at submission, under the
// submission mutex, so the resource states it tracks follow the order the GPU executes in.
#pragma once

#include "CommandRecords.hpp"

#include <vulkan/vulkan.h>

#include <vector>

namespace D3D12OnVulkan {

class Device;
class Resource;

class CommandTranslator {
public:
    CommandTranslator(Device& device, VkCommandBuffer buffer) : device_(device), buffer_(buffer) { }

    // Records the stream between a barrier that orders it after earlier work and one that makes
    // its writes visible to the host.
    void translate(const CommandStream& commands);

    void operator()(const CopyBufferCommand& command);
    void operator()(const CopyTextureCommand& command);
    void operator()(const BarrierCommand& command);

private:
    struct Barriers {
        VkPipelineStageFlags sourceStages = 0;
        VkPipelineStageFlags destinationStages = 0;
        bool global = false;
        std::vector<VkBufferMemoryBarrier> buffers;
        std::vector<VkImageMemoryBarrier> images;
    };

    // Moves a new image out of its undefined layout into the layout of its initial state.
    void prepareImage(Resource& resource);
    void transition(Resource& resource, unsigned subresource, D3D12_RESOURCE_STATES before, D3D12_RESOURCE_STATES after,
        Barriers& barriers);
    void record(const Barriers& barriers);
    void globalBarrier(
        VkPipelineStageFlags from, VkAccessFlags fromAccess, VkPipelineStageFlags to, VkAccessFlags toAccess);

    // The layout a copy uses for a subresource: its current one when copies may use that, else a
    // transfer layout entered now (reported as misuse) and left by restoreAfterCopy.
    VkImageLayout layoutForCopy(Resource& resource, unsigned subresource, bool writes);
    void restoreAfterCopy(Resource& resource, unsigned subresource, bool writes, VkImageLayout usedLayout);
    VkImageMemoryBarrier imageBarrier(Resource& resource, unsigned subresource, VkImageLayout from, VkImageLayout to,
        VkAccessFlags fromAccess, VkAccessFlags toAccess) const;

    Device& device_;
    VkCommandBuffer buffer_;
};

} // namespace D3D12OnVulkan
