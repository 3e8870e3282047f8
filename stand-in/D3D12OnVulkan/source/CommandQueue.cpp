/*
 * Turns closed command lists into Vulkan command buffers and submits them, using a timeline
 * semaphore to number each submission. ExecuteCommandLists and present follow the same path:
 * reclaim what the GPU has finished with, acquire a command buffer, let a CommandTranslator fill
 * it, then pass it to submitLocked, which alone advances lastPoint_. Wait only collects points for
 * the next submission to wait on, and Signal ties a fence value to the last point. The methods
 * ending in Locked expect mutex_ to be held, and submitLocked also the device's submission mutex,
 * which is taken after mutex_.
 */
#include "CommandQueue.hpp"

#include "CommandList.hpp"
#include "CommandTranslator.hpp"
#include "Device.hpp"
#include "VulkanStruct.hpp"

#include <limits>

namespace D3D12OnVulkan {

// device_ is declared before transients_, so it is destroyed after it and the device pointer is
// still held while the allocator cleans up.
CommandQueue::CommandQueue(Device& device, const D3D12_COMMAND_QUEUE_DESC& desc)
    : device_(&device), desc_(desc), transients_(device.vulkan())
{
}

HRESULT CommandQueue::create(Device& device, const D3D12_COMMAND_QUEUE_DESC& desc, ComPointer<CommandQueue>& queue)
{
    // Held in a smart pointer from the start, so an early return destroys the half-built queue.
    // The caller's pointer is assigned only once everything exists.
    ComPointer<CommandQueue> created = ComPointer<CommandQueue>::adopt(new CommandQueue(device, desc));
    VkDevice vulkan = device.vulkan().device();

    auto timelineInfo = vulkanStruct<VkSemaphoreTypeCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_TYPE_CREATE_INFO);
    timelineInfo.semaphoreType = VK_SEMAPHORE_TYPE_TIMELINE;
    // Matches lastPoint_, which also starts at 0: point 0 counts as reached, and the first
    // submission signals 1.
    timelineInfo.initialValue = 0;
    auto semaphoreInfo = vulkanStruct<VkSemaphoreCreateInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO, &timelineInfo);
    if (vkCreateSemaphore(vulkan, &semaphoreInfo, nullptr, &created->timeline_) != VK_SUCCESS) {
        // A failed create call leaves the handle without a usable value, and the destructor
        // decides by null what it has to destroy.
        created->timeline_ = VK_NULL_HANDLE;
        return E_OUTOFMEMORY;
    }
    auto poolInfo = vulkanStruct<VkCommandPoolCreateInfo>(VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO);
    // Buffers are reset one by one when acquireCommandBufferLocked reuses them, which Vulkan
    // allows only for pools with this flag.
    poolInfo.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    poolInfo.queueFamilyIndex = device.vulkan().queueFamily();
    if (vkCreateCommandPool(vulkan, &poolInfo, nullptr, &created->pool_) != VK_SUCCESS) {
        created->pool_ = VK_NULL_HANDLE;
        return E_OUTOFMEMORY;
    }
    queue = std::move(created);
    return S_OK;
}

CommandQueue::~CommandQueue()
{
    VkDevice vulkan = device().vulkan().device();
    // Vulkan forbids destroying a pool or semaphore that pending work still uses, so this waits
    // without a deadline. transients_ is destroyed after this body and thus after the wait as
    // well.
    if (timeline_)
        waitForPoint(lastPoint_, std::nullopt);
    if (pool_)
        vkDestroyCommandPool(vulkan, pool_, nullptr); // frees its command buffers
    if (timeline_)
        vkDestroySemaphore(vulkan, timeline_, nullptr);
}

Device& CommandQueue::device()
{
    return deviceOf(device_.get());
}

// Takes no lock, because ExecuteCommandLists and present call it while holding mutex_, which is
// not recursive.
UINT64 CommandQueue::completedPoint()
{
    UINT64 value = 0;
    vkGetSemaphoreCounterValue(device().vulkan().device(), timeline_, &value);
    return value;
}

// Takes no lock either, so a thread blocked here does not keep others from submitting. The result
// is false on a timeout and equally on a failed wait.
bool CommandQueue::waitForPoint(UINT64 point, Deadline deadline)
{
    UINT64 timeout = std::numeric_limits<UINT64>::max();
    if (deadline) {
        auto left = *deadline - std::chrono::steady_clock::now();
        // A deadline that has passed gives 0, which merely polls; a negative count cast to
        // unsigned would wait almost forever. With 2 ms left the timeout is 2,000,000 ns.
        timeout = left.count() > 0
                      ? static_cast<UINT64>(std::chrono::duration_cast<std::chrono::nanoseconds>(left).count())
                      : 0;
    }
    auto info = vulkanStruct<VkSemaphoreWaitInfo>(VK_STRUCTURE_TYPE_SEMAPHORE_WAIT_INFO);
    info.semaphoreCount = 1;
    info.pSemaphores = &timeline_;
    info.pValues = &point;
    return vkWaitSemaphores(device().vulkan().device(), &info, timeout) == VK_SUCCESS;
}

// Prefers a recycled buffer and allocates only when none is spare. The caller becomes responsible
// for the buffer: it must submit it or put it back in spare_.
VkCommandBuffer CommandQueue::acquireCommandBufferLocked()
{
    UINT64 completed = completedPoint();
    // Entries are appended in submission order, so points never decrease and the loop may stop at
    // the first unfinished one. With points 3, 3, 4, 5 and 4 completed, three buffers become spare
    // and the last stays.
    while (!inFlight_.empty() && inFlight_.front().point <= completed) {
        spare_.push_back(inFlight_.front().buffer);
        inFlight_.pop_front();
    }
    if (!spare_.empty()) {
        VkCommandBuffer buffer = spare_.back();
        spare_.pop_back();
        vkResetCommandBuffer(buffer, 0);
        return buffer;
    }
    auto info = vulkanStruct<VkCommandBufferAllocateInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO);
    info.commandPool = pool_;
    info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    info.commandBufferCount = 1;
    VkCommandBuffer buffer = VK_NULL_HANDLE;
    if (vkAllocateCommandBuffers(device().vulkan().device(), &info, &buffer) != VK_SUCCESS)
        return VK_NULL_HANDLE;
    return buffer;
}

// Submits the buffers, which may be none, as one batch. With lastPoint_ at 7 it waits for 7 and
// signals 8. On failure lastPoint_ and waits_ stay as they were, so the next submission carries
// the same waits.
HRESULT CommandQueue::submitLocked(
    const std::vector<VkCommandBuffer>& buffers, VkSemaphore waitBinary, VkSemaphore signalBinary)
{
    std::vector<VkSemaphore> waitSemaphores;
    std::vector<UINT64> waitValues;
    std::vector<VkPipelineStageFlags> waitStages;
    // Must be pushed first, so that its stage lands at the same index as its semaphore; the waits
    // below push no stage of their own.
    if (waitBinary) {
        waitSemaphores.push_back(waitBinary);
        waitValues.push_back(0); // binary: the value is not read
        waitStages.push_back(VK_PIPELINE_STAGE_TRANSFER_BIT);
    }
    if (lastPoint_ > 0) {
        waitSemaphores.push_back(timeline_);
        waitValues.push_back(lastPoint_);
    }
    for (const Fence::QueuePoint& wait : waits_) {
        waitSemaphores.push_back(wait.queue->timeline_);
        waitValues.push_back(wait.point);
    }
    // Keeps the transfer stage of a binary wait and fills in the rest. A binary wait, the previous
    // point and one fence wait give transfer, all commands, all commands.
    waitStages.resize(waitSemaphores.size(), VK_PIPELINE_STAGE_ALL_COMMANDS_BIT);
    UINT64 signalValue = lastPoint_ + 1;
    // The timeline comes first, so a signal count of 1 simply leaves out the null binary
    // semaphore. The values need an entry for the binary one too, as Vulkan expects both arrays to
    // match.
    VkSemaphore signals[2] = {timeline_, signalBinary};
    UINT64 signalValues[2] = {signalValue, 0};

    auto timelineInfo = vulkanStruct<VkTimelineSemaphoreSubmitInfo>(VK_STRUCTURE_TYPE_TIMELINE_SEMAPHORE_SUBMIT_INFO);
    timelineInfo.waitSemaphoreValueCount = static_cast<std::uint32_t>(waitValues.size());
    timelineInfo.pWaitSemaphoreValues = waitValues.data();
    timelineInfo.signalSemaphoreValueCount = signalBinary ? 2 : 1;
    timelineInfo.pSignalSemaphoreValues = signalValues;

    auto submit = vulkanStruct<VkSubmitInfo>(VK_STRUCTURE_TYPE_SUBMIT_INFO, &timelineInfo);
    submit.waitSemaphoreCount = static_cast<std::uint32_t>(waitSemaphores.size());
    submit.pWaitSemaphores = waitSemaphores.data();
    submit.pWaitDstStageMask = waitStages.data();
    submit.commandBufferCount = static_cast<std::uint32_t>(buffers.size());
    submit.pCommandBuffers = buffers.data();
    submit.signalSemaphoreCount = signalBinary ? 2 : 1;
    submit.pSignalSemaphores = signals;
    if (vkQueueSubmit(device().vulkan().queue(), 1, &submit, VK_NULL_HANDLE) != VK_SUCCESS)
        return E_FAIL;
    lastPoint_ = signalValue;
    waits_.clear();
    // Tagged with the point just submitted, which must be reached before a buffer may be reset.
    for (VkCommandBuffer buffer : buffers)
        inFlight_.push_back(InFlight{buffer, signalValue});
    return S_OK;
}

// Each accepted list gets a command buffer and a translator of its own, so no pipeline or binding
// state leaks from one list to the next. All buffers go out in one batch, in list order. If every
// list was skipped, the batch is empty but still carries the pending waits.
void CommandQueue::ExecuteCommandLists(UINT count, ID3D12CommandList* const* lists)
{
    if (count == 0 || !lists)
        return;
    std::lock_guard lock(mutex_);
    // Held while translating too, not just for the submit: translation changes the tracked states
    // of resources, so its order has to match the order of submission.
    std::lock_guard submission(device().vulkan().submissionMutex());
    std::vector<VkCommandBuffer> buffers;
    transients_.reclaim(completedPoint());
    for (UINT i = 0; i < count; ++i) {
        CommandList* list = commandListOf(lists[i]);
        if (!list || !list->isClosed() || list->isFaulty() || list->GetType() == D3D12_COMMAND_LIST_TYPE_BUNDLE) {
            device().reportUsageError("ExecuteCommandLists: command list %u is missing, still recording, faulty or a "
                                      "bundle; it is skipped.",
                i);
            continue;
        }
        VkCommandBuffer buffer = acquireCommandBufferLocked();
        if (!buffer)
            continue;
        auto begin = vulkanStruct<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
        begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
        vkBeginCommandBuffer(buffer, &begin);
        CommandTranslator(device(), buffer, transients_).translate(list->commands());
        vkEndCommandBuffer(buffer);
        buffers.push_back(buffer);
    }
    if (FAILED(submitLocked(buffers))) {
        // Nothing was submitted, so the buffers need no point to wait for and can be reused at
        // once. The next acquire resets them.
        spare_.insert(spare_.end(), buffers.begin(), buffers.end());
        transients_.retire(lastPoint_);
        return;
    }
    transients_.retire(lastPoint_);
}

// The semaphores chain three steps: the copy waits for acquired, signals copied, and the present
// waits for copied. The submission mutex stays locked up to the present call, since Vulkan
// requires access to a queue to be serialised.
VkResult CommandQueue::present(
    const PresentCopyCommand& copy, VkSemaphore acquired, VkSemaphore copied, VkSwapchainKHR swapchain, UINT imageIndex)
{
    std::lock_guard lock(mutex_);
    std::lock_guard submission(device().vulkan().submissionMutex());
    transients_.reclaim(completedPoint());
    VkCommandBuffer buffer = acquireCommandBufferLocked();
    if (!buffer)
        return VK_ERROR_OUT_OF_HOST_MEMORY;
    // A member rather than a local, so its block is reused by each present.
    presentCommands_.clear();
    presentCommands_.push(copy);
    auto begin = vulkanStruct<VkCommandBufferBeginInfo>(VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO);
    begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
    vkBeginCommandBuffer(buffer, &begin);
    CommandTranslator(device(), buffer, transients_).translate(presentCommands_);
    vkEndCommandBuffer(buffer);
    if (FAILED(submitLocked({buffer}, acquired, copied))) {
        spare_.push_back(buffer);
        transients_.retire(lastPoint_);
        return VK_ERROR_DEVICE_LOST;
    }
    transients_.retire(lastPoint_);
    auto info = vulkanStruct<VkPresentInfoKHR>(VK_STRUCTURE_TYPE_PRESENT_INFO_KHR);
    info.waitSemaphoreCount = 1;
    info.pWaitSemaphores = &copied;
    info.swapchainCount = 1;
    info.pSwapchains = &swapchain;
    info.pImageIndices = &imageIndex;
    return vkQueuePresentKHR(device().vulkan().queue(), &info);
}

UINT64 CommandQueue::lastPoint()
{
    std::lock_guard lock(mutex_);
    return lastPoint_;
}

// Submits nothing unless waits are pending. After five submissions, a signal of value 40 pairs 40
// with point 5, which is reached when the fifth is done.
HRESULT CommandQueue::Signal(ID3D12Fence* fence, UINT64 value)
{
    if (!fence)
        return E_INVALIDARG;
    std::lock_guard lock(mutex_);
    // Waits not yet submitted must come before the signal: an empty submission carries them.
    if (!waits_.empty()) {
        std::lock_guard submission(device().vulkan().submissionMutex());
        HRESULT result = submitLocked({});
        if (FAILED(result))
            return result;
    }
    fenceOf(fence)->addQueueSignal(*this, lastPoint_, value);
    return S_OK;
}

// Does not block the caller. A point that comes back holds up the queue's next submission; an
// empty one means there is nothing to wait for.
HRESULT CommandQueue::Wait(ID3D12Fence* fence, UINT64 value)
{
    if (!fence)
        return E_INVALIDARG;
    std::optional<Fence::QueuePoint> point;
    if (!fenceOf(fence)->waitPointFor(value, point)) {
        // A wait for a value no signal was issued for yet would need the signal to be known.
        device().reportUsageError(
            "Wait: no signal of value %llu was issued on the fence.", static_cast<unsigned long long>(value));
        return E_NOTIMPL;
    }
    if (point) {
        std::lock_guard lock(mutex_);
        waits_.push_back(std::move(*point));
    }
    return S_OK;
}

} // namespace D3D12OnVulkan
