#pragma once
// Heap blocks of the runtime: every object, control block and container storage starts zeroed.
#include <cstdint>

namespace Korvel::Core {

// A zero-filled block of size bytes, or null when the heap cannot supply it.
void* allocateZeroed(std::uint64_t size);

// As allocateZeroed, but stops the process when the heap cannot supply the block: callers
// (factories, containers) have no way to go on without it.
void* allocateZeroedOrAbort(std::uint64_t size);

void freeAllocation(void* block);

} // namespace Korvel::Core
