/*
 * Pairs a D3D12 fence with a counter, so that callers signal and wait without handling values.
 * signalOn issues nextFenceValue and then advances it, and both waits look for the value before
 * it. Before the first signal that is 0, which the new fence already has, so waiting returns at
 * once.
 */
#include "Direct3D12/ODXFence.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/ODXDevice.hpp"

namespace OrixD3D12 {

orix::ref<orix::fence> ODXFence::create(const orix::ref<orix::device>& device)
{
    orix::ref<orix::fence> created = orix::makeObject<ODXFence>();
    auto* object = created.as<ODXFence>();
    object->device = device;
    if (FAILED(
            deviceOf(device)->d3dDevice()->CreateFence(0, D3D12_FENCE_FLAG_NONE, IID_PPV_ARGS(object->d3dFence.put()))))
        return {};
    if (!object->event.create())
        return {};
    return created;
}

HRESULT ODXFence::signalOn(ID3D12CommandQueue* queue)
{
    std::lock_guard lock(mutex);
    const HRESULT result = queue->Signal(d3dFence.get(), nextFenceValue);
    // A value that was never signalled must not become the one waits look for.
    if (SUCCEEDED(result))
        nextFenceValue += 1;
    return result;
}

HRESULT ODXFence::waitOn(ID3D12CommandQueue* queue)
{
    std::lock_guard lock(mutex);
    return queue->Wait(d3dFence.get(), nextFenceValue - 1);
}

orix_error ODXFence::waitOnClient()
{
    UINT64 value = 0;
    {
        // The lock covers only the reading of the value, so other threads can still signal while
        // this one blocks.
        std::lock_guard lock(mutex);
        value = nextFenceValue - 1;
    }
    return event.waitFor(d3dFence.get(), value) ? ORIX_OK : ORIX_ERROR;
}

} // namespace OrixD3D12
