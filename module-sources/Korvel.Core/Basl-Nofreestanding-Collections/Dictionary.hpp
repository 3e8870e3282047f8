// Open-addressing hash dictionary with linear probing in one table of slots. The table has 16
// slots at the first insertion and doubles before fewer than a quarter of its slots would be
// free, so probe runs stay short and every run ends at a free slot.
#pragma once

#include "Korvel.Core/Assertion.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/DictionaryKeyTraits.hpp"
#include "Korvel.Core/Raise.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace Basl {

template <typename K, typename V>
struct DictionarySlot {
    bool occupied = false;
    K key{};
    V value{};
};

template <typename K, typename V, typename Traits = DictionaryKeyTraits<K>>
class Dictionary {
public:
    using Slot = DictionarySlot<K, V>;

    static constexpr std::uint64_t initialSlotCount = 16;

    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() { finalize(); }

    std::uint64_t count() const { return count_; }
    std::uint64_t slotCount() const { return slotCount_; }
    const Slot& slotAt(std::uint64_t index) const { return slots_[checkedIndex(index)]; }

    // The slot where the key is or would go; the slot count when there is no slot for it.
    std::uint64_t findIndex(const K& key, std::uint64_t hash) const
    {
        const std::uint64_t n = slotCount_;
        if (n == 0)
            return 0;
        const std::uint64_t home = hash % n;
        for (std::uint64_t i = home; i < n; ++i) {
            if (stopsProbe(slots_[i], key))
                return i;
        }
        for (std::uint64_t i = 0; i < home; ++i) {
            if (stopsProbe(slots_[i], key))
                return i;
        }
        return n;
    }

    // The value of the key, or null.
    V* find(const K& key)
    {
        const std::uint64_t i = findIndex(key, Traits::hash(key));
        return i < slotCount_ && slots_[i].occupied ? &slots_[i].value : nullptr;
    }
    const V* find(const K& key) const { return const_cast<Dictionary*>(this)->find(key); }

    // The value of the key; raises Error when it is absent.
    V& at(const K& key)
    {
        V* value = find(key);
        if (value == nullptr)
            Korvel::Core::raiseError("Failed to find key in dictionary");
        return *value;
    }

    // The key's value, made by factory() when the key is absent. The factory must not insert into
    // this dictionary; when it raises, nothing is inserted. The reference lasts until the next
    // insertion.
    template <typename Factory>
    V& atIfAbsentPut(const K& key, Factory&& factory)
    {
        const std::uint64_t i = slotFor(key);
        if (slots_[i].occupied)
            return slots_[i].value;
        K keyCopy(key);
        V value(factory());
        fill(i, std::move(keyCopy), std::move(value));
        return valueAfterInsertion(i, key);
    }

    // Inserts the key with the value, or replaces the value of a present key.
    template <typename Value>
    void put(const K& key, Value&& value)
    {
        const std::uint64_t i = slotFor(key);
        if (slots_[i].occupied) {
            slots_[i].value = std::forward<Value>(value);
            return;
        }
        K keyCopy(key);
        V valueCopy(std::forward<Value>(value));
        fill(i, std::move(keyCopy), std::move(valueCopy));
        valueAfterInsertion(i, key);
    }

    // Removes the key and its value, then re-seats the rest of its probe run so that no entry is
    // left behind a free slot. Raises Error when the key is absent.
    void removeKey(const K& key)
    {
        std::uint64_t i = findIndex(key, Traits::hash(key));
        if (i >= slotCount_ || !slots_[i].occupied)
            Korvel::Core::raiseError("Failed to find key in dictionary");
        clearSlot(slots_[i]);
        --count_;
        for (std::uint64_t step = 1; step < slotCount_; ++step) {
            Slot& slot = slots_[(i + step) % slotCount_];
            if (!slot.occupied)
                break;
            K movedKey(std::move(slot.key));
            V movedValue(std::move(slot.value));
            clearSlot(slot);
            const std::uint64_t target = findIndex(movedKey, Traits::hash(movedKey));
            Slot& destination = slots_[target];
            destination.key = std::move(movedKey);
            destination.value = std::move(movedValue);
            destination.occupied = true;
        }
    }

    // Doubles the table (16 slots at least) and re-inserts every entry in slot order.
    void grow()
    {
        const std::uint64_t newCount = 2 * slotCount_ <= initialSlotCount ? initialSlotCount : 2 * slotCount_;
        std::unique_ptr<Slot[]> old = std::move(slots_);
        const std::uint64_t oldCount = slotCount_;
        slots_.reset(new Slot[newCount]);
        slotCount_ = newCount;
        for (std::uint64_t i = 0; i < oldCount; ++i) {
            if (!old[i].occupied)
                continue;
            Slot& destination = slots_[findIndex(old[i].key, Traits::hash(old[i].key))];
            destination.key = std::move(old[i].key);
            destination.value = std::move(old[i].value);
            destination.occupied = true;
        }
    }

    // Calls action(key, value) for every entry in slot order.
    template <typename Action>
    void keysAndValuesDo(Action&& action)
    {
        for (std::uint64_t i = 0; i < slotCount_; ++i) {
            if (slots_[i].occupied)
                action(static_cast<const K&>(slots_[i].key), slots_[i].value);
        }
    }

    // Releases every entry in slot order and frees the table.
    void finalize()
    {
        for (std::uint64_t i = 0; i < slotCount_; ++i) {
            if (slots_[i].occupied)
                clearSlot(slots_[i]);
        }
        slots_.reset();
        slotCount_ = 0;
        count_ = 0;
    }

private:
    static bool stopsProbe(const Slot& slot, const K& key) { return !slot.occupied || Traits::equals(slot.key, key); }

    static void clearSlot(Slot& slot)
    {
        slot.key = K{};
        slot.value = V{};
        slot.occupied = false;
    }

    std::uint64_t checkedIndex(std::uint64_t index) const
    {
        if (index >= slotCount_)
            Korvel::Core::raiseGeneratedCheckFailure();
        return index;
    }

    std::uint64_t slotFor(const K& key)
    {
        const std::uint64_t hash = Traits::hash(key);
        std::uint64_t i = findIndex(key, hash);
        if (i >= slotCount_) {
            grow();
            i = findIndex(key, hash);
        }
        return i;
    }

    void fill(std::uint64_t i, K&& key, V&& value)
    {
        Slot& slot = slots_[i];
        slot.key = std::move(key);
        slot.value = std::move(value);
        slot.occupied = true;
        ++count_;
    }

    // The value filled in at slot i; only a growth moves it, so only then is the key probed again.
    V& valueAfterInsertion(std::uint64_t i, const K& key)
    {
        if (slotCount_ - count_ < slotCount_ / 4) {
            grow();
            i = findIndex(key, Traits::hash(key));
        }
        return slots_[i].value;
    }

    std::uint64_t count_ = 0;
    std::uint64_t slotCount_ = 0;
    std::unique_ptr<Slot[]> slots_;
};

} // namespace Basl
