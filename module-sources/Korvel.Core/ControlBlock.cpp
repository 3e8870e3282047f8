#include "Korvel.Core/ControlBlock.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Object.hpp"

#include <new>

namespace Korvel::Core {

ControlBlock* newControlBlock(std::int64_t strong, std::int64_t weak, Object* object)
{
    void* memory = allocateZeroedOrAbort(sizeof(ControlBlock));
    return ::new (memory) ControlBlock{{strong}, {weak}, object};
}

void retainStrong(ControlBlock* block)
{
    if (block != nullptr)
        block->strong.fetch_add(1);
}

void retainWeak(ControlBlock* block)
{
    if (block != nullptr)
        block->weak.fetch_add(1);
}

void releaseStrongReference(ControlBlock* block)
{
    if (block == nullptr || block->strong.fetch_sub(1) != 1)
        return;
    if (Object* object = block->object)
        delete object;
    // When the strong holders' share is all that is left of the weak count, no weak pointer
    // exists and, with the object gone, none can be made: nothing else can reach the block, and
    // it is freed without another atomic update.
    if (block->weak.load(std::memory_order_acquire) == 1) {
        freeAllocation(block);
        return;
    }
    releaseWeakReference(block);
}

void releaseWeakReference(ControlBlock* block)
{
    if (block != nullptr && block->weak.fetch_sub(1) == 1)
        freeAllocation(block);
}

bool tryRetainStrong(ControlBlock* block)
{
    std::int64_t count = block->strong.load();
    while (count != 0) {
        if (block->strong.compare_exchange_weak(count, count + 1))
            return true;
    }
    return false;
}

} // namespace Korvel::Core
