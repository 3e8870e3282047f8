// The counter record behind every Orix handle.
#pragma once

#include "orix/orix_icd.h"
#include "orix/orix_interface.hpp"

#include <atomic>
#include <cstdint>

namespace orix {

// One record per object, allocated with it by makeObject. A handle is the address of the
// record; the loader reads only its first word, the dispatch table. The record outlives the
// object for as long as weak references hold it.
class ref_counter {
public:
    // Counts start at 1 and 1: one strong reference for the creator, and one weak count held
    // collectively by the strong side. Also sets the object's back-pointer.
    explicit ref_counter(base_interface* object);

    ref_counter(const ref_counter&) = delete;
    ref_counter& operator=(const ref_counter&) = delete;

    // Both refuse a record whose object is already destroyed (-3). The zero test and the
    // change are one compare-and-swap, so a racing retain cannot revive a destroyed object.
    orix_error retain();
    // The last release destroys the object and gives up the strong side's weak count.
    orix_error release();

    void weakRetain();
    // The last weak release frees the record.
    void weakRelease();
    // Adds a strong reference unless the object is already destroyed.
    bool weakLock();

    base_interface* object() const { return object_; }
    int32_t strongCount() const { return strongCount_.load(std::memory_order_acquire); }
    int32_t weakCount() const { return weakCount_.load(std::memory_order_acquire); }

private:
    ~ref_counter() = default;

    const orix_icd_dispatch_table* dispatch_;
    base_interface* object_;
    std::atomic<int32_t> strongCount_;
    std::atomic<int32_t> weakCount_;

    friend struct ref_counter_layout;
};

struct ref_counter_layout {
    static_assert(sizeof(ref_counter) == 24);
    static_assert(offsetof(ref_counter, dispatch_) == 0, "the loader reads the dispatch table from word 0");
    static_assert(offsetof(ref_counter, object_) == 8);
    static_assert(offsetof(ref_counter, strongCount_) == 16);
    static_assert(offsetof(ref_counter, weakCount_) == 20);
};

} // namespace orix
