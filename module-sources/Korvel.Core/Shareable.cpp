#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Core {

void makeShared(ControlBlock* block, Shareable* object)
{
    // Plain stores: nobody else sees the block yet.
    block->strong.store(1, std::memory_order_relaxed);
    block->weak.store(1, std::memory_order_relaxed);
    block->object = object;
    object->setWeakSelf(WeakPointer<Shareable>(block, object));
}

} // namespace Korvel::Core
