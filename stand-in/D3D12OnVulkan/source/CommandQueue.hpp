// A command queue: translates closed command lists into Vulkan command buffers and submits them.
//
// Every queue has its own timeline semaphore; each submission waits for the queue's previous one
// and signals the next point, so reaching a point means all work submitted before it is done.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "Fence.hpp"
#include "TransientAllocator.hpp"

#include <vulkan/vulkan.h>

#include <deque>
#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class Device;

class CommandQueue final : public ComObject<ID3D12CommandQueue> {
public:
    static HRESULT create(Device& device, const D3D12_COMMAND_QUEUE_DESC& desc, ComPointer<CommandQueue>& queue);

    void ExecuteCommandLists(UINT count, ID3D12CommandList* const* lists) override;
    HRESULT Signal(ID3D12Fence* fence, UINT64 value) override;
    HRESULT Wait(ID3D12Fence* fence, UINT64 value) override;
    D3D12_COMMAND_QUEUE_DESC GetDesc() override { return desc_; }

    UINT64 completedPoint();
    // Blocks until the timeline reaches the point or the deadline passes.
    bool waitForPoint(UINT64 point, Deadline deadline);

private:
    CommandQueue(Device& device, const D3D12_COMMAND_QUEUE_DESC& desc);
    ~CommandQueue() override;

    VkCommandBuffer acquireCommandBufferLocked();
    HRESULT submitLocked(const std::vector<VkCommandBuffer>& buffers);
    Device& device();

    ComPointer<ID3D12Device> device_;
    D3D12_COMMAND_QUEUE_DESC desc_;
    VkSemaphore timeline_ = VK_NULL_HANDLE;
    VkCommandPool pool_ = VK_NULL_HANDLE;

    std::mutex mutex_;
    UINT64 lastPoint_ = 0;
    std::vector<Fence::QueuePoint> waits_; // for the next submission
    struct InFlight {
        VkCommandBuffer buffer;
        UINT64 point;
    };
    std::deque<InFlight> inFlight_;
    std::vector<VkCommandBuffer> spare_;
    TransientAllocator transients_;
};

} // namespace D3D12OnVulkan
