// Events behind the HANDLE values of CreateEventExA. A waiting thread itself drives the fence
// waits an event was armed with, so no thread of the layer's own is needed.
#pragma once

#include "D3D12OnVulkan/PlatformTypes.hpp"
#include "Fence.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class Event {
public:
    Event(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) { }

    void set();
    void reset();
    void armWith(Fence& fence, UINT64 value);
    DWORD wait(DWORD milliseconds);

private:
    struct Arming {
        ComPointer<Fence> fence;
        UINT64 value;
    };
    bool collectReachedLocked();

    const bool manualReset_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_;
    std::vector<Arming> armings_;
};

// The event behind a handle, or null for a handle that names none (closed, or never made).
std::shared_ptr<Event> eventOf(HANDLE handle);

} // namespace D3D12OnVulkan
