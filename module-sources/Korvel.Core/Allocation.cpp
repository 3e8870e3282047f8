#include "Korvel.Core/Allocation.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if KORVEL_HEAP_MIMALLOC
#include <mimalloc.h>
#include <sys/sysinfo.h>
#endif

namespace Korvel::Core {

void stopOutOfMemory()
{
    static const char message[] = "Out of memory.\r\n";
    // Nothing may allocate now, so the text goes straight to the descriptor.
    [[maybe_unused]] auto written = ::write(2, message, sizeof message - 1);
    std::abort();
}

namespace {

#if KORVEL_HEAP_MIMALLOC
// The system's allocator refuses a block larger than the machine's memory and swap together;
// the small-block heap would reserve address space for it and fail only when its pages are
// touched. Asking for more is refused here, so that a reader given a hostile size still gets
// its null block.
std::uint64_t largestBlock()
{
    static const std::uint64_t largest = [] {
        struct sysinfo info { };
        if (::sysinfo(&info) != 0)
            return std::uint64_t(PTRDIFF_MAX);
        return (std::uint64_t(info.totalram) + info.totalswap) * info.mem_unit;
    }();
    return largest;
}
#endif

// A block of at least one byte (a null answer is taken for a failure), zeroed or not.
void* allocateBlock(std::uint64_t size, bool zeroed)
{
    // No object may be larger than the largest pointer difference; asking for one is a failure
    // of its own, whatever the allocator would make of it.
    if (size > std::uint64_t(PTRDIFF_MAX))
        return nullptr;
    const std::size_t bytes = size == 0 ? 1 : std::size_t(size);
#if KORVEL_HEAP_MIMALLOC
    // Every machine has room for a small block: only larger ones are weighed against memory.
    constexpr std::uint64_t alwaysTried = std::uint64_t{1} << 24;
    if (size > alwaysTried && size > largestBlock())
        return nullptr;
    return zeroed ? mi_zalloc(bytes) : mi_malloc(bytes);
#else
    return zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
#endif
}

} // namespace

void* allocateZeroed(std::uint64_t size)
{
    return allocateBlock(size, true);
}

void* allocateUninitialized(std::uint64_t size)
{
    return allocateBlock(size, false);
}

void* allocateZeroedOrAbort(std::uint64_t size)
{
    void* block = allocateZeroed(size);
    if (block == nullptr)
        stopOutOfMemory();
    return block;
}

void* allocateUninitializedOrAbort(std::uint64_t size)
{
    void* block = allocateUninitialized(size);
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

void* allocateAlignedZeroedOrAbort(std::uint64_t size, std::uint64_t alignment)
{
    if (alignment <= alignof(std::max_align_t))
        return allocateZeroedOrAbort(size);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc wants it.
    const std::uint64_t rounded = sizeSumOrAbort(size == 0 ? 1 : size, alignment - 1) & ~(alignment - 1);
    if (rounded > std::uint64_t(PTRDIFF_MAX))
        stopOutOfMemory();
#if KORVEL_HEAP_MIMALLOC
    void* block = rounded <= largestBlock() ? mi_zalloc_aligned(rounded, alignment) : nullptr;
#else
    void* block = std::aligned_alloc(alignment, rounded);
    if (block != nullptr)
        std::memset(block, 0, rounded);
#endif
    if (block == nullptr)
        stopOutOfMemory();
    return block;
}

void freeAllocation(void* block)
{
#if KORVEL_HEAP_MIMALLOC
    mi_free(block);
#else
    std::free(block);
#endif
}

} // namespace Korvel::Core
