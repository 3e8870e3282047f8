/*
 * Waits for a Direct3D 12 fence through one event, which create makes and the destructor closes.
 */
#include "Direct3D12/FenceEvent.hpp"

namespace OrixD3D12 {

FenceEvent::~FenceEvent()
{
    if (handle != nullptr)
        CloseHandle(handle);
}

bool FenceEvent::create()
{
    handle = CreateEventExA(nullptr, nullptr, 0, EVENT_ALL_ACCESS);
    return handle != nullptr;
}

bool FenceEvent::waitFor(ID3D12Fence* fence, UINT64 value)
{
    // A value already reached returns at once, leaving the event untouched.
    if (fence->GetCompletedValue() >= value)
        return true;
    if (FAILED(fence->SetEventOnCompletion(value, handle)))
        return false;
    return WaitForSingleObject(handle, INFINITE) == WAIT_OBJECT_0;
}

} // namespace OrixD3D12
