// A fence: a value that queue signals and the CPU set, read and waited on.
//
// Vulkan timeline values may only grow, while a fence may be signalled with the same (or a
// smaller) value again. So the fence keeps no Vulkan object of its own: each queue signal is
// recorded as (queue, point on that queue's timeline, value), and the value becomes the fence's
// once the queue's timeline passes the point.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace D3D12OnVulkan {

class CommandQueue;
class Device;

using Deadline = std::optional<std::chrono::steady_clock::time_point>; // empty: no time-out

class Fence final : public ComObject<ID3D12Fence> {
public:
    static ComPointer<Fence> create(Device& device, UINT64 initialValue);

    UINT64 GetCompletedValue() override;
    HRESULT SetEventOnCompletion(UINT64 value, HANDLE event) override;
    HRESULT Signal(UINT64 value) override;

    void addQueueSignal(CommandQueue& queue, UINT64 point, UINT64 value);

    // Where a queue must wait for the value: reached already (true, no point), at a queue's point
    // (true, the point), or not yet known because no signal of the value was issued (false).
    struct QueuePoint {
        ComPointer<CommandQueue> queue;
        UINT64 point;
    };
    bool waitPointFor(UINT64 value, std::optional<QueuePoint>& point);

    bool reached(UINT64 value);
    // Blocks the calling thread until the value is reached or the deadline passes.
    bool waitFor(UINT64 value, Deadline deadline);

private:
    Fence(Device& device, UINT64 initialValue);

    struct QueueSignal {
        ComPointer<CommandQueue> queue;
        UINT64 point;
        UINT64 value;
    };

    void collectCompletedLocked();
    // The first signal issued that reaches the value, or null.
    const QueueSignal* signalReachingLocked(UINT64 value) const;

    ComPointer<ID3D12Device> device_;
    std::mutex mutex_;
    std::condition_variable changed_;
    UINT64 completed_;
    std::deque<QueueSignal> pending_;
};

inline Fence* fenceOf(ID3D12Fence* fence)
{
    return static_cast<Fence*>(fence);
}

} // namespace D3D12OnVulkan
