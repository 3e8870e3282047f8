// A command queue: translates closed command lists into Vulkan command buffers and submits them.
//
// Every queue has its own timeline semaphore; each submission waits for the queue's previous one
// and signals the next point, so reaching a point means all work submitted before it is done.
#pragma once

#include "ComObject.hpp"
#include "CommandRecords.hpp"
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
    // The point the last submission signals.
    UINT64 lastPoint();

    // Copies a back buffer into a window's image once the queue's earlier work is done and the
    // image was acquired, then hands the image to the window: the result of presenting.
    VkResult present(const PresentCopyCommand& copy, VkSemaphore acquired, VkSemaphore copied, VkSwapchainKHR swapchain,
        UINT imageIndex);
    // Blocks until the timeline reaches the point or the deadline passes.
    bool waitForPoint(UINT64 point, Deadline deadline);
    Device& device();

private:
    CommandQueue(Device& device, const D3D12_COMMAND_QUEUE_DESC& desc);
    ~CommandQueue() override;

    VkCommandBuffer acquireCommandBufferLocked();
    // Binary semaphores: one the submission waits for before its transfers, one it signals.
    HRESULT submitLocked(const std::vector<VkCommandBuffer>& buffers, VkSemaphore waitBinary = VK_NULL_HANDLE,
        VkSemaphore signalBinary = VK_NULL_HANDLE);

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
    CommandStream presentCommands_;
};

} // namespace D3D12OnVulkan
