// The event a thread blocks on until a fence reaches a value.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

namespace OrixD3D12 {

class FenceEvent {
public:
    FenceEvent() = default;
    ~FenceEvent();
    FenceEvent(const FenceEvent&) = delete;
    FenceEvent& operator=(const FenceEvent&) = delete;

    // An auto-reset event; false when the system refuses one.
    bool create();
    explicit operator bool() const { return handle != nullptr; }

    // Blocks until the fence has reached the value; false when the fence refuses the event.
    bool waitFor(ID3D12Fence* fence, UINT64 value);

private:
    HANDLE handle = nullptr;
};

} // namespace OrixD3D12
