/*
 * Keeps a fence's value as a number plus a list of queue signals still under way. Nothing runs in
 * the background: readers and waiters first collect the signals whose queue has passed their
 * point, then look at the value. Methods ending in Locked expect the caller to hold mutex_, which
 * is released before blocking on a queue or touching an event.
 */
#include "Fence.hpp"

#include "CommandQueue.hpp"
#include "Device.hpp"
#include "Event.hpp"

namespace D3D12OnVulkan {

Fence::Fence(Device& device, UINT64 initialValue) : device_(&device), completed_(initialValue)
{
}

ComPointer<Fence> Fence::create(Device& device, UINT64 initialValue)
{
    return ComPointer<Fence>::adopt(new Fence(device, initialValue));
}

// Takes the value of a passed signal even when it is smaller: values 5 and then 2 on one queue,
// both passed, leave completed_ at 2.
void Fence::collectCompletedLocked()
{
    // Signals apply in the order they were issued; a signal on another queue may finish first.
    for (auto signal = pending_.begin(); signal != pending_.end();) {
        if (signal->queue->completedPoint() >= signal->point) {
            completed_ = signal->value;
            signal = pending_.erase(signal);
        } else {
            ++signal;
        }
    }
}

// The pointer leads into pending_, so it is good only while the lock is held. With values 2, 5 and
// 7 pending, a request for 4 finds the 5.
const Fence::QueueSignal* Fence::signalReachingLocked(UINT64 value) const
{
    for (const QueueSignal& signal : pending_) {
        if (signal.value >= value)
            return &signal;
    }
    return nullptr;
}

UINT64 Fence::GetCompletedValue()
{
    std::lock_guard lock(mutex_);
    collectCompletedLocked();
    return completed_;
}

// Replaces the value at once, smaller or not. Queue signals still pending stay listed and
// overwrite it when they are collected.
HRESULT Fence::Signal(UINT64 value)
{
    {
        std::lock_guard lock(mutex_);
        completed_ = value;
    }
    changed_.notify_all();
    return S_OK;
}

void Fence::addQueueSignal(CommandQueue& queue, UINT64 point, UINT64 value)
{
    {
        std::lock_guard lock(mutex_);
        collectCompletedLocked(); // keeps the list short for fences nobody reads
        pending_.push_back(QueueSignal{ComPointer<CommandQueue>(&queue), point, value});
    }
    // A thread in waitFor that had found no signal to wait on can now move on to this queue's
    // point.
    changed_.notify_all();
}

bool Fence::waitPointFor(UINT64 value, std::optional<QueuePoint>& point)
{
    std::lock_guard lock(mutex_);
    collectCompletedLocked();
    point.reset();
    if (completed_ >= value)
        return true;
    const QueueSignal* signal = signalReachingLocked(value);
    if (!signal)
        return false;
    point = QueuePoint{signal->queue, signal->point};
    return true;
}

bool Fence::reached(UINT64 value)
{
    return GetCompletedValue() >= value;
}

bool Fence::waitFor(UINT64 value, Deadline deadline)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        collectCompletedLocked();
        if (completed_ >= value)
            return true;
        if (const QueueSignal* target = signalReachingLocked(value)) {
            // Copies of the queue and point are needed, since other threads may erase the entry
            // while the lock is released. Passing the point is not itself the answer; the loop
            // collects again and compares.
            ComPointer<CommandQueue> queue = target->queue;
            UINT64 point = target->point;
            lock.unlock();
            bool passed = queue->waitForPoint(point, deadline);
            lock.lock();
            if (!passed)
                return false;
            continue;
        }
        // Nothing issued will reach the value: wait for a CPU signal or a new queue signal.
        if (!deadline)
            changed_.wait(lock);
        else if (changed_.wait_until(lock, *deadline) == std::cv_status::timeout)
            return completed_ >= value;
    }
}

HRESULT Fence::SetEventOnCompletion(UINT64 value, HANDLE handle)
{
    // A null handle makes the call itself block. Without a deadline, waitFor returns false only
    // when the wait on the queue fails, hence E_FAIL.
    if (!handle)
        return waitFor(value, std::nullopt) ? S_OK : E_FAIL;
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event)
        return E_INVALIDARG;
    // The fence lock is not held here: events lock themselves first and then ask fences.
    if (reached(value))
        event->set();
    else
        event->armWith(*this, value);
    return S_OK;
}

} // namespace D3D12OnVulkan
