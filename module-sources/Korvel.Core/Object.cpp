/*
 * Pairs new and delete on the runtime heap; derived classes inherit both operators.
 */
#include "Korvel.Core/Object.hpp"

#include "Korvel.Core/Allocation.hpp"

namespace Korvel::Core {

void* Object::operator new(std::size_t size)
{
    return allocateZeroedOrAbort(size);
}

void Object::operator delete(void* object) noexcept
{
    freeAllocation(object);
}

} // namespace Korvel::Core
