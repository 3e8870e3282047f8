/*
 * Creates, copies and moves objects through the routines in their descriptor, for callers that
 * know no static type. newInstanceFromDescriptor allocates the memory and leaves the filling to
 * copyInitializeByDescriptor.
 */
#include "Korvel.Core/TypeDescriptor.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Raise.hpp"

#include <cstring>

namespace Korvel::Core {

void Detail::refuseCopy()
{
    raiseUnsupportedFeature();
}

bool TypeDescriptor::isKindOf(const TypeDescriptor& other) const
{
    for (const TypeDescriptor* descriptor = this; descriptor != nullptr; descriptor = descriptor->superclass) {
        // Classes are compared by descriptor address, starting with the class itself, so a copied
        // descriptor would not match.
        if (descriptor == &other)
            return true;
    }
    return false;
}

void* newInstanceFromDescriptor(const TypeDescriptor& descriptor, const void* source)
{
    // Initializers expect a zeroed instance.
    void* instance = allocateZeroed(descriptor.instanceSize);
    if (instance != nullptr)
        copyInitializeByDescriptor(descriptor, source, instance);
    return instance;
}

void copyInitializeByDescriptor(const TypeDescriptor& descriptor, const void* source, void* destination)
{
    // Must come before the copy: the copy routine of a default-constructible class first destroys
    // the destination, which therefore has to hold a live object.
    if (descriptor.initializer != nullptr)
        descriptor.initializer(destination);
    if (descriptor.copy != nullptr)
        descriptor.copy(destination, source);
    else
        std::memcpy(destination, source, descriptor.instanceSize);
}

void moveInitializeByDescriptor(const TypeDescriptor& descriptor, void* source, void* destination)
{
    if (descriptor.initializer != nullptr)
        descriptor.initializer(destination);
    // Without a move routine the object is copied. A class that can be neither moved nor copied
    // thus ends in refuseCopy and raises, while a trivially copyable one has neither routine and
    // is copied as bytes.
    if (descriptor.move != nullptr)
        descriptor.move(destination, source);
    else if (descriptor.copy != nullptr)
        descriptor.copy(destination, source);
    else
        std::memcpy(destination, source, descriptor.instanceSize);
}

} // namespace Korvel::Core
