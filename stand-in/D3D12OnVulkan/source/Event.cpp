/*
 * Implements the platform's event calls on a mutex-guarded map from handle to event. A handle is
 * looked up first and the shared pointer found then does the work, so the registry lock is never
 * held during a wait. A wait ends through SetEvent or through a fence value the event was armed
 * with, which the waiting thread polls itself.
 */
#include "Event.hpp"

#include <map>

namespace D3D12OnVulkan {
namespace {

// Handles are looked up rather than trusted, so a stale or foreign handle fails cleanly.
struct EventRegistry {
    std::mutex mutex;
    std::map<HANDLE, std::shared_ptr<Event>> events;
};

EventRegistry& registry()
{
    static EventRegistry instance;
    return instance;
}

} // namespace

// Returns a shared pointer so that a thread already inside wait keeps its event alive when
// CloseHandle erases the map entry.
std::shared_ptr<Event> eventOf(HANDLE handle)
{
    EventRegistry& events = registry();
    std::lock_guard lock(events.mutex);
    auto found = events.events.find(handle);
    return found == events.events.end() ? nullptr : found->second;
}

void Event::set()
{
    {
        std::lock_guard lock(mutex_);
        set_ = true;
        armings_.clear();
    }
    changed_.notify_all();
}

void Event::reset()
{
    std::lock_guard lock(mutex_);
    set_ = false;
}

// Wakes the waiters although nothing is set yet: a thread asleep on changed_ must go round its
// loop again to start watching the new fence.
void Event::armWith(Fence& fence, UINT64 value)
{
    {
        std::lock_guard lock(mutex_);
        armings_.push_back(Arming{ComPointer<Fence>(&fence), value});
    }
    changed_.notify_all();
}

// The caller holds mutex_. Asking a fence takes that fence's lock, so the order is event first,
// then fence.
bool Event::collectReachedLocked()
{
    for (const Arming& arming : armings_) {
        if (arming.fence->reached(arming.value)) {
            set_ = true;
            armings_.clear();
            return true;
        }
    }
    return false;
}

// An auto-reset event is consumed by the one waiter that sees it set; the others woken with it
// find set_ false and sleep on. With 0 milliseconds the state is still tested once before
// WAIT_TIMEOUT.
DWORD Event::wait(DWORD milliseconds)
{
    Deadline deadline;
    if (milliseconds != INFINITE)
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock lock(mutex_);
    std::size_t turn = 0;
    for (;;) {
        if (set_ || collectReachedLocked()) {
            if (!manualReset_)
                set_ = false;
            return WAIT_OBJECT_0;
        }
        if (!armings_.empty()) {
            // Waits on the fences outside the lock, one short slice each in turn: another fence of
            // the event, or SetEvent from another thread, may end the wait first.
            constexpr auto slice = std::chrono::milliseconds(4);
            // Copied, because armings_ may be cleared or reallocated while the lock is released.
            // With two armings the turns go 0, 1, 0, 1.
            Arming next = armings_[turn++ % armings_.size()];
            lock.unlock();
            auto sliceEnd = std::chrono::steady_clock::now() + slice;
            bool reached = next.fence->waitFor(next.value, deadline && *deadline < sliceEnd ? *deadline : sliceEnd);
            lock.lock();
            if (reached) {
                set_ = true;
                armings_.clear();
            } else if (deadline && std::chrono::steady_clock::now() >= *deadline) {
                return WAIT_TIMEOUT;
            }
            continue;
        }
        if (!deadline)
            changed_.wait(lock);
        else if (changed_.wait_until(lock, *deadline) == std::cv_status::timeout && !set_ && armings_.empty())
            return WAIT_TIMEOUT;
    }
}

} // namespace D3D12OnVulkan

using D3D12OnVulkan::Event;
using D3D12OnVulkan::eventOf;
using D3D12OnVulkan::registry;

HANDLE CreateEventExA(const void*, LPCSTR, DWORD flags, DWORD)
{
    auto event =
        std::make_shared<Event>((flags & CREATE_EVENT_MANUAL_RESET) != 0, (flags & CREATE_EVENT_INITIAL_SET) != 0);
    // The event's address serves as its handle. It is read before the move below empties the
    // pointer.
    HANDLE handle = event.get();
    auto& events = registry();
    std::lock_guard lock(events.mutex);
    events.events.emplace(handle, std::move(event));
    return handle;
}

BOOL SetEvent(HANDLE handle)
{
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event)
        return FALSE;
    event->set();
    return TRUE;
}

BOOL ResetEvent(HANDLE handle)
{
    std::shared_ptr<Event> event = eventOf(handle);
    if (!event)
        return FALSE;
    event->reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    std::shared_ptr<Event> event = eventOf(handle);
    return event ? event->wait(milliseconds) : WAIT_FAILED;
}

BOOL CloseHandle(HANDLE handle)
{
    auto& events = registry();
    std::lock_guard lock(events.mutex);
    return events.events.erase(handle) ? TRUE : FALSE;
}
