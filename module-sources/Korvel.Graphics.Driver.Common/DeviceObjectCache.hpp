// The design the device-object caches share: a weak reference to the device (a cache never
// keeps its device alive), one lock held only around dictionary reads and writes, and
// dictionaries from keys to device objects. Entries are never evicted. An object the device
// failed to build is stored as an empty value like any other; a device that is gone gives an
// empty answer that is not stored. Two threads missing the same key at once may both build it;
// the later insertion wins.
#pragma once

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"
#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Shareable.hpp"
#include "Korvel.Core/WeakPointer.hpp"

#include <optional>
#include <utility>

namespace Korvel::Graphics::Driver {

template <class Key, class Value, class Traits>
using DeviceObjectDictionary = Basl::Dictionary<Key, Core::SharedPointer<Value>, Traits>;

class DeviceObjectCache : public Core::Shareable {
    KORVEL_CLASS(DeviceObjectCache, Core::Shareable)

public:
    void setDevice(const Core::WeakPointer<RenderingDevice>& device) { device_ = device; }

protected:
    // The stored value of the key (which may be empty), or nothing on a miss.
    template <class Key, class Value, class Traits>
    std::optional<Core::SharedPointer<Value>> lookUp(
        const DeviceObjectDictionary<Key, Value, Traits>& dictionary, const Key& key) const
    {
        Core::MutexLock guard(lock_);
        if (const Core::SharedPointer<Value>* found = dictionary.find(key))
            return *found;
        return std::nullopt;
    }

    template <class Key, class Value, class Traits>
    void store(
        DeviceObjectDictionary<Key, Value, Traits>& dictionary, const Key& key, const Core::SharedPointer<Value>& value)
    {
        Core::MutexLock guard(lock_);
        dictionary.put(key, value);
    }

    // A miss asks build(device, key) with the lock left.
    template <class Key, class Value, class Traits, class Build>
    Core::SharedPointer<Value> getOrCreate(
        DeviceObjectDictionary<Key, Value, Traits>& dictionary, const Key& key, Build&& build)
    {
        if (std::optional<Core::SharedPointer<Value>> found = lookUp(dictionary, key))
            return std::move(*found);
        Core::SharedPointer<RenderingDevice> device = device_.lock();
        if (!device)
            return {};
        Core::SharedPointer<Value> value = build(*device, key);
        store(dictionary, key, value);
        return value;
    }

    template <class Key, class Value, class Traits>
    std::uint64_t countOf(const DeviceObjectDictionary<Key, Value, Traits>& dictionary) const
    {
        Core::MutexLock guard(lock_);
        return dictionary.count();
    }

private:
    Core::WeakPointer<RenderingDevice> device_;
    mutable Core::Mutex lock_;
};

// A new cache of the class, holding a weak reference to the device.
template <class Cache>
Core::SharedPointer<Cache> newDeviceObjectCacheFor(const Core::WeakPointer<RenderingDevice>& device)
{
    Core::SharedPointer<Cache> cache = Cache::create();
    cache->setDevice(device);
    return cache;
}

} // namespace Korvel::Graphics::Driver
