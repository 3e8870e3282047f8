// The base of every object with operations: its class record is one virtual call away, and
// its memory comes zeroed from the runtime heap, as the factories expect.
#pragma once

#include "Korvel.Core/TypeDescriptor.hpp"

#include <cstddef>

// Put at the top of a class body: names the superclass (which a class local to a function may
// never use) and makes the class's descriptor reachable from its objects. Leaves the access at
// private, in classes and structs alike, so the class states its own access after it.
#define KORVEL_CLASS(Name, Base)                                          \
public:                                                                   \
    using Superclass [[maybe_unused]] = Base;                             \
    static const ::Korvel::Core::TypeDescriptor& staticTypeDescriptor()   \
    {                                                                     \
        return ::Korvel::Core::typeDescriptorFor<Name>();                 \
    }                                                                     \
    const ::Korvel::Core::TypeDescriptor& typeDescriptor() const override \
    {                                                                     \
        return ::Korvel::Core::typeDescriptorFor<Name>();                 \
    }                                                                     \
                                                                          \
private:

#define KORVEL_ROOT_CLASS(Name) KORVEL_CLASS(Name, void)

namespace Korvel::Core {

class Object {
public:
    virtual ~Object() = default;

    virtual const TypeDescriptor& typeDescriptor() const = 0;

    // Runs once the object is shared (factories call it after the weak self is set), so it may
    // hand out strong pointers to itself.
    virtual void initialize() { }

    static void* operator new(std::size_t size);
    static void operator delete(void* object) noexcept;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

inline const TypeDescriptor& typeDescriptorOf(const Object& object)
{
    return object.typeDescriptor();
}

inline bool isKindOf(const Object& object, const TypeDescriptor& descriptor)
{
    return object.typeDescriptor().isKindOf(descriptor);
}

} // namespace Korvel::Core
