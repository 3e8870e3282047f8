#include "Korvel.Core/Allocation.hpp"

#include <cstdlib>
#include <unistd.h>

namespace Korvel::Core {

void* allocateZeroed(std::uint64_t size)
{
    // calloc(0) may answer null, which callers would take for a failure.
    return std::calloc(1, size == 0 ? 1 : size);
}

void* allocateZeroedOrAbort(std::uint64_t size)
{
    void* block = allocateZeroed(size);
    if (block == nullptr) {
        static const char message[] = "Out of memory.\r\n";
        // Nothing may allocate now, so the text goes straight to the descriptor.
        [[maybe_unused]] auto written = ::write(2, message, sizeof message - 1);
        std::abort();
    }
    return block;
}

void freeAllocation(void* block)
{
    std::free(block);
}

} // namespace Korvel::Core
