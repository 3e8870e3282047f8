// The heap record shared by every strong and weak pointer to one object.
#pragma once

#include <atomic>
#include <cstdint>

namespace Korvel::Core {

class Object;

struct ControlBlock {
    std::atomic<std::int64_t> strong;
    // Weak pointers (the weak self included) plus one that the strong holders share while
    // strong is above zero.
    std::atomic<std::int64_t> weak;
    Object* object; // the whole object, as allocated; it is what gets finalized
};

static_assert(sizeof(ControlBlock) == 24);

// A zeroed block holding {strong, weak, object}; stops the process when out of memory.
ControlBlock* newControlBlock(std::int64_t strong, std::int64_t weak, Object* object);

void retainStrong(ControlBlock* block);
void retainWeak(ControlBlock* block);

// strong - 1; at zero the object is finalized and freed, then the shared weak count is dropped.
void releaseStrongReference(ControlBlock* block);
// weak - 1; the block is freed at zero.
void releaseWeakReference(ControlBlock* block);

// strong + 1 by compare-and-swap, only while strong is not zero: a dying object stays dead.
bool tryRetainStrong(ControlBlock* block);

} // namespace Korvel::Core
