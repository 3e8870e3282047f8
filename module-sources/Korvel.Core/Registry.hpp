// The shape that the process-wide registries share (window systems, image readers, font
// loaders, graphics drivers, scene renderers, model importers): entries in registration order
// behind a recursive lock, and one process-wide instance made on first use and freed at exit. A
// registry derives from Registry<ItsClass, Entry> and adds its own lookups; tests may make
// registries of their own.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/OnceFlag.hpp"

#include <cstdint>
#include <utility>

namespace Korvel::Core {

// The one process-wide T: made on the first get, freed by destroy (the at-exit clean-up, after
// which get must not be called). Lives in static storage without a constructor running.
template <class T>
class ProcessWide {
public:
    constexpr ProcessWide() noexcept = default;
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T& get()
    {
        onceInitialize(once_, [this] { object_ = new T(); });
        return *object_;
    }
    void destroy() { delete std::exchange(object_, nullptr); }

private:
    OnceFlag once_;
    T* object_ = nullptr;
};

template <class Derived, class Entry>
class Registry {
public:
    // The process-wide registry, made on the first call.
    static Derived& instance() { return process_.get(); }
    // The at-exit clean-up (registerAtExit): frees the process-wide registry, which must not be
    // used afterwards.
    static void destroyAtExit() { process_.destroy(); }

    // No duplicate test.
    void add(Entry entry)
    {
        MutexLock guard(lock_);
        entries_.add(std::move(entry));
    }
    // Removes the first equal entry; raises "Failed to find element in Vector" when there is none.
    void remove(const Entry& entry)
    {
        MutexLock guard(lock_);
        entries_.remove(entry);
    }
    std::uint64_t size() const
    {
        MutexLock guard(lock_);
        return entries_.size();
    }
    // A copy, in registration order.
    Basl::Vector<Entry> entries() const
    {
        MutexLock guard(lock_);
        return entries_;
    }
    // The first entry in registration order that test accepts, or an empty one. test runs under
    // the lock, so it may use the registry (the lock is recursive) but blocks other threads.
    template <class Test>
    Entry findFirst(Test&& test) const
    {
        MutexLock guard(lock_);
        for (const Entry& entry : entries_)
            if (test(entry))
                return entry;
        return Entry{};
    }
    // Calls visit with every entry in registration order, under the lock as findFirst's test.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        MutexLock guard(lock_);
        for (const Entry& entry : entries_)
            visit(entry);
    }

protected:
    Registry() = default;
    ~Registry() = default;

private:
    static inline constinit ProcessWide<Derived> process_;
    mutable Mutex lock_;
    Basl::Vector<Entry> entries_;
};

} // namespace Korvel::Core
