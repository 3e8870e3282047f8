#include "Korvel.Core/Allocation.hpp"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace Korvel::Core {
namespace {

[[noreturn]] void stopOutOfMemory()
{
    static const char message[] = "Out of memory.\r\n";
    // Nothing may allocate now, so the text goes straight to the descriptor.
    [[maybe_unused]] auto written = ::write(2, message, sizeof message - 1);
    std::abort();
}

} // namespace

void* allocateZeroed(std::uint64_t size)
{
    // No object may be larger than the largest pointer difference; asking for one is a failure
    // of its own, whatever the allocator would make of it.
    if (size > std::uint64_t(PTRDIFF_MAX))
        return nullptr;
    // calloc(0) may answer null, which callers would take for a failure.
    return std::calloc(1, size == 0 ? 1 : size);
}

void* allocateZeroedOrAbort(std::uint64_t size)
{
    void* block = allocateZeroed(size);
    if (block == nullptr)
        stopOutOfMemory();
    return block;
}

void* allocateArrayZeroedOrAbort(std::uint64_t count, std::uint64_t elementSize)
{
    std::uint64_t size;
    if (__builtin_mul_overflow(count, elementSize, &size))
        stopOutOfMemory();
    return allocateZeroedOrAbort(size);
}

std::uint64_t sizeSumOrAbort(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        stopOutOfMemory();
    return sum;
}

void freeAllocation(void* block)
{
    std::free(block);
}

} // namespace Korvel::Core
