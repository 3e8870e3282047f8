/*
 * Keeps the free descriptor tables of a bank as a linked list inside a vector, where each free
 * entry names the next and -1 ends the list.
 */
#include "Direct3D12/ShaderSignatureBindingBank.hpp"

#include <cassert>

namespace OrixD3D12 {

void DescriptorTableMemoryAllocator::initialize(uint32_t tableCount)
{
    next.clear();
    freeHead = -1;
    grow(tableCount);
}

void DescriptorTableMemoryAllocator::grow(uint32_t tableCount)
{
    const uint32_t first = this->tableCount();
    if (tableCount <= first)
        return;
    // Growing from 2 tables to 4 with table 1 free links 2 to 3 and 3 to 1, so allocate then
    // returns 2, 3, 1.
    next.resize(tableCount);
    // The new tables are taken first, lowest index first; the free ones from before follow.
    for (uint32_t i = first; i < tableCount; ++i)
        next[i] = i + 1 < tableCount ? static_cast<int32_t>(i + 1) : freeHead;
    freeHead = static_cast<int32_t>(first);
}

int32_t DescriptorTableMemoryAllocator::allocate()
{
    if (freeHead < 0)
        return -1;
    const int32_t index = freeHead;
    freeHead = next[static_cast<size_t>(index)];
    return index;
}

void DescriptorTableMemoryAllocator::release(int32_t descriptorTableIndex)
{
    assert(descriptorTableIndex >= 0);
    // The last table released is the first one handed out again.
    next[static_cast<size_t>(descriptorTableIndex)] = freeHead;
    freeHead = descriptorTableIndex;
}

} // namespace OrixD3D12
