/*
 * Checks how a type descriptor lets code copy, move and finalize instances without knowing their
 * type. Plain records have null copy and move entries and are copied byte for byte, while classes
 * go through routines of their own. The instances live in raw allocations, so the tests finalize a
 * class instance first and free its memory in a second step.
 */
#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/Object.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace Korvel::Core;

// A plain record: no routines of its own, so instances copy byte for byte.
struct Record {
    unsigned char bytes[40];
};

class Base : public Object {
    KORVEL_ROOT_CLASS(Base)

public:
    std::string name = "base";
};

class Uncopyable : public Object {
    KORVEL_ROOT_CLASS(Uncopyable)

public:
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

class Derived : public Base {
    KORVEL_CLASS(Derived, Base)

public:
    int extra = 5;
};

TEST(TypeDescriptor, PlainRecordsCopyExactlyTheirInstanceSize)
{
    const TypeDescriptor& descriptor = typeDescriptorFor<Record>();
    EXPECT_EQ(descriptor.instanceSize, sizeof(Record));
    EXPECT_EQ(descriptor.copy, nullptr);
    EXPECT_EQ(descriptor.move, nullptr);

    Record source;
    // The values 1 to 40 all differ, so a byte that is missed or misplaced shows in the
    // comparison.
    for (unsigned i = 0; i < sizeof source.bytes; ++i)
        source.bytes[i] = static_cast<unsigned char>(i + 1);
    auto* copy = static_cast<Record*>(newInstanceFromDescriptor(descriptor, &source));
    EXPECT_EQ(std::memcmp(copy->bytes, source.bytes, sizeof source.bytes), 0);
    freeAllocation(copy);
}

TEST(TypeDescriptor, ClassesCopyAndMoveThroughTheirOwnRoutines)
{
    Derived source;
    // With its text on the heap, a byte copy would leave two strings that own the same memory.
    source.name = "a name long enough to live on the heap";
    source.extra = 9;
    const TypeDescriptor& descriptor = typeDescriptorOf(source);
    EXPECT_EQ(&descriptor, &Derived::staticTypeDescriptor());
    EXPECT_EQ(descriptor.superclass, &Base::staticTypeDescriptor());
    EXPECT_EQ(descriptor.alignment, 8u);
    EXPECT_TRUE(isKindOf(source, Base::staticTypeDescriptor()));
    // The relation goes upward only: a Derived is a Base, but not the reverse.
    EXPECT_FALSE(Base::staticTypeDescriptor().isKindOf(descriptor));

    auto* copy = static_cast<Derived*>(newInstanceFromDescriptor(descriptor, &source));
    EXPECT_EQ(copy->name, source.name);
    EXPECT_EQ(copy->extra, 9);
    EXPECT_EQ(&typeDescriptorOf(*copy), &descriptor);

    void* moved = allocateZeroed(descriptor.instanceSize);
    // Builds the object in memory that holds none yet, so nothing is finalized there first.
    moveInitializeByDescriptor(descriptor, copy, moved);
    EXPECT_EQ(static_cast<Derived*>(moved)->name, source.name);

    // The object moved from still exists and needs its finalizer too. Freeing first would destroy
    // the name that the finalizer has to release.
    for (void* instance : {static_cast<void*>(copy), moved}) {
        descriptor.finalizer(instance);
        freeAllocation(instance);
    }
}

TEST(TypeDescriptor, ClassesWithoutCopyRefuseToBeCopied)
{
    Uncopyable source;
    const TypeDescriptor& descriptor = typeDescriptorOf(source);
    ASSERT_NE(descriptor.copy, nullptr); // a byte copy would be wrong for it
    void* destination = allocateZeroed(descriptor.instanceSize);
    EXPECT_THROW(copyInitializeByDescriptor(descriptor, &source, destination), Error);
    descriptor.finalizer(destination);
    freeAllocation(destination);
}

} // namespace
