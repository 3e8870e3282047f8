// The make operation of every class: a zeroed object, its control block, then initialize.
#pragma once

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Core {

// Shareable classes come out with strong 1, weak 2 (their weak self is set before initialize
// runs); plain objects with strong 1, weak 1.
template <class T, class... Arguments>
SharedPointer<T> makeSharedObject(Arguments&&... arguments)
{
    static_assert(std::is_base_of_v<Object, T>);
    T* object = new T(std::forward<Arguments>(arguments)...);
    SharedPointer<T> pointer;
    if constexpr (std::is_base_of_v<Shareable, T>) {
        ControlBlock* block = newControlBlock(0, 0, nullptr);
        makeShared(block, object);
        pointer = SharedPointer<T>(adoptReference, block, object);
    } else {
        pointer = adoptStrong(object);
    }
    object->initialize();
    return pointer;
}

} // namespace Korvel::Core
