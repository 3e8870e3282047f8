/*
 * Submits closed command lists to a direct queue one at a time and lets the CPU catch up with it
 * through a fence of the queue's own. finishExecution signals the next value behind the work
 * already submitted and blocks until the GPU reaches it. signalFence and waitFence queue their
 * operation on the caller's fence instead and return without waiting for the GPU.
 */
#include "Direct3D12/ODXCommandQueue.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXCommandList.hpp"
#include "Direct3D12/ODXFence.hpp"

namespace OrixD3D12 {

orix::ref<orix::command_queue> ODXCommandQueue::create(ID3D12Device* device)
{
    // All zeroes ask for a direct queue of normal priority on the default node.
    const D3D12_COMMAND_QUEUE_DESC description{};
    ComPointer<ID3D12CommandQueue> queue;
    if (FAILED(device->CreateCommandQueue(&description, IID_PPV_ARGS(queue.put()))))
        return {};
    orix::ref<orix::command_queue> created = orix::makeObject<ODXCommandQueue>();
    auto* object = created.as<ODXCommandQueue>();
    object->queue = std::move(queue);
    if (FAILED(device->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(object->fence.put()))))
        return {};
    if (!object->event.create())
        return {};
    return created;
}

orix_error ODXCommandQueue::addCommandList(const orix::ref<orix::command_list>& commandList)
{
    if (!commandList)
        return ORIX_NULL_POINTER;
    auto* list = commandList.as<ODXCommandList>();
    // A list still recording (or one whose recording failed) is not executed.
    if (!list->isClosed())
        return ORIX_INVALID_OPERATION;
    ID3D12CommandList* lists[] = {list->d3dList()};
    queue->ExecuteCommandLists(1, lists);
    return ORIX_OK;
}

orix_error ODXCommandQueue::finishExecution()
{
    // Held through the wait as well, because all callers share one event. The fence starts at 0,
    // so the first call signals and awaits 1 and the next one 2; a failed signal leaves its value
    // to the next call.
    std::lock_guard lock(mutex);
    const UINT64 value = nextFenceValue;
    if (FAILED(queue->Signal(fence.get(), value)))
        return ORIX_ERROR;
    nextFenceValue += 1;
    return event.waitFor(fence.get(), value) ? ORIX_OK : ORIX_ERROR;
}

orix_error ODXCommandQueue::signalFence(const orix::ref<orix::fence>& fence)
{
    if (!fence)
        return ORIX_NULL_POINTER;
    return SUCCEEDED(fence.as<ODXFence>()->signalOn(queue.get())) ? ORIX_OK : ORIX_ERROR;
}

orix_error ODXCommandQueue::waitFence(const orix::ref<orix::fence>& fence)
{
    if (!fence)
        return ORIX_NULL_POINTER;
    return SUCCEEDED(fence.as<ODXFence>()->waitOn(queue.get())) ? ORIX_OK : ORIX_ERROR;
}

} // namespace OrixD3D12
