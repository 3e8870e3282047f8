// Heap blocks of the runtime: every object, control block and container storage starts zeroed,
// unless its maker writes every byte it later reads (the uninitialized allocations below).
// Outside the sanitizer builds and the builds with KORVEL_SYSTEM_ALLOCATOR (the debug preset's)
// they come from a small-block allocator (mimalloc) rather than the C library's: every block
// from here goes back through freeAllocation, and nothing else does.
#pragma once

#include <cstdint>

namespace Korvel::Core {

// A zero-filled block of size bytes, or null when the heap cannot supply it.
void* allocateZeroed(std::uint64_t size);

// A block of size bytes left as the heap hands it out, or null when the heap cannot supply it:
// only for storage that its owner writes in full before anything reads it (decoded pixels).
void* allocateUninitialized(std::uint64_t size);

// As allocateZeroed, but stops the process when the heap cannot supply the block: callers
// (factories, containers) have no way to go on without it.
void* allocateZeroedOrAbort(std::uint64_t size);

// As allocateUninitialized, but stops the process when the heap cannot supply the block: for
// factories that construct every byte they later read (a parsed container and its contents).
void* allocateUninitializedOrAbort(std::uint64_t size);

// A zero-filled block of count elements of elementSize bytes each. A count whose byte size does
// not fit in 64 bits is a block that no heap can supply: it stops the process like any other
// failed allocation, never allocating less than asked.
void* allocateArrayZeroedOrAbort(std::uint64_t count, std::uint64_t elementSize);

// A zero-filled block whose address is a multiple of alignment (a power of two), for objects
// aligned more strictly than the heap's own blocks; freeAllocation releases it like any other.
void* allocateAlignedZeroedOrAbort(std::uint64_t size, std::uint64_t alignment);

// Stops the process as a failed allocation does.
[[noreturn]] void stopOutOfMemory();

// a + b for a size that is about to be allocated; a sum beyond 64 bits stops the process as an
// allocation of that size would.
inline std::uint64_t sizeSumOrAbort(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        stopOutOfMemory();
    return sum;
}

void freeAllocation(void* block);

} // namespace Korvel::Core
