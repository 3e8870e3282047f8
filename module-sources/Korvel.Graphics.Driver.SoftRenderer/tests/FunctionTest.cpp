/*
 * Checks how a callable wrapper stores, copies, moves and destroys what it holds, and how a vector
 * of such wrappers grows and shrinks. Payloads of chosen size and alignment steer the wrapper into
 * inline, heap or function pointer storage. They report each copy, move and destruction to a
 * counter that belongs to the test. Building a wrapper already moves or copies temporaries, so
 * most checks compare with a snapshot taken just before the operation. The counter is declared
 * ahead of the wrappers because their destructors still write to it.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/Function.hpp"

#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

using IntFunction = Function<int(int)>;

// A closure payload of N bytes that counts its copies, moves and destructions.
struct Counts {
    int copies = 0;
    int moves = 0;
    int destructions = 0;
};

template <std::size_t N>
struct Counted {
    // Shared by all copies of a payload. A move leaves it set in the source too, since the
    // source's destructor still has to count.
    Counts* counts;
    std::array<std::uint8_t, N> padding{};

    // Not counted, so a payload built here accounts for the 1 in destructions == 1 + copies +
    // moves.
    explicit Counted(Counts* c) : counts(c) { }
    Counted(const Counted& other) : counts(other.counts), padding(other.padding) { ++counts->copies; }
    Counted(Counted&& other) noexcept : counts(other.counts), padding(other.padding) { ++counts->moves; }
    ~Counted() { ++counts->destructions; }
    // The sum tells which payload ran: an argument of 1 gives 17 for N = 16 and 25 for N = 24.
    int operator()(int value) const { return value + int(N); }
};

// The closure object is one class word plus the callable: 8 + 8 + 16 = 32 bytes inline, 40 not.
using ThirtyTwoByteClosure = Counted<16>;
using FortyByteClosure = Counted<24>;

// At 16 bytes it is small enough to be stored inline; its alignment alone sends it to the heap.
struct alignas(16) OverAligned {
    float value[4] = {1, 2, 3, 4};
    int operator()(int x) const { return x + int(value[3]); }
};

int doubled(int value)
{
    return 2 * value;
}

TEST(FunctionTest, PlacesClosuresBySizeAndAlignment)
{
    Counts counts;
    IntFunction small{ThirtyTwoByteClosure(&counts)};
    IntFunction large{FortyByteClosure(&counts)};
    IntFunction aligned{OverAligned{}};
    IntFunction plain{&doubled};
    EXPECT_EQ(small.state(), IntFunction::Inline);
    EXPECT_EQ(large.state(), IntFunction::Heap);
    EXPECT_EQ(aligned.state(), IntFunction::Heap);
    EXPECT_EQ(plain.state(), IntFunction::Pointer);
    EXPECT_EQ(small(1), 17);
    EXPECT_EQ(large(1), 25);
    EXPECT_EQ(aligned(1), 5);
    EXPECT_EQ(plain(4), 8);
    // The heap block must honour the payload's alignment of 16, not just provide enough room.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.closureAddress()) % 16, 0u);
}

TEST(FunctionTest, CopiesKeepThePlacementAndOwnTheirClosure)
{
    Counts counts;
    {
        IntFunction heap{FortyByteClosure(&counts)};
        IntFunction copy;
        // Assignment over an empty wrapper must build a second closure; sharing the block would
        // let both destructors free it.
        copy = heap;
        EXPECT_EQ(copy.state(), IntFunction::Heap);
        EXPECT_NE(copy.closureAddress(), heap.closureAddress());
        EXPECT_EQ(copy(0), 24);
    }
    // Both heap closures (and the temporaries) were destroyed: every construction ended.
    EXPECT_EQ(counts.destructions, 1 + counts.copies + counts.moves);
}

TEST(FunctionTest, MovingAHeapClosureTransfersThePointer)
{
    Counts counts;
    IntFunction source{FortyByteClosure(&counts)};
    const Counts before = counts;
    void* block = source.closureAddress();
    IntFunction destination;
    // Only the pointer changes hands, so no payload is copied, moved or destroyed. The source has
    // to end up empty, or both wrappers would own the block.
    destination = std::move(source);
    EXPECT_EQ(destination.closureAddress(), block);
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(counts.copies, before.copies);
    EXPECT_EQ(counts.moves, before.moves);
    EXPECT_EQ(counts.destructions, before.destructions);
}

TEST(FunctionTest, MovingAnInlineClosureMovesThenFinalizesTheSource)
{
    Counts counts;
    IntFunction source{ThirtyTwoByteClosure(&counts)};
    const Counts before = counts;
    // An inline closure lives inside the wrapper, so it can't be handed over by pointer: one move
    // builds it in the destination and one destruction ends it in the source.
    IntFunction destination(std::move(source));
    EXPECT_EQ(counts.moves, before.moves + 1);
    EXPECT_EQ(counts.destructions, before.destructions + 1);
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(destination(3), 19);
}

TEST(FunctionTest, AssigningToItselfChangesNothing)
{
    Counts counts;
    IntFunction function{ThirtyTwoByteClosure(&counts)};
    const Counts before = counts;
    IntFunction& alias = function;
    // Destroying the old closure before reading the right side would lose it here, as both sides
    // are the same object.
    function = alias;
    function = std::move(alias);
    EXPECT_EQ(counts.copies, before.copies);
    EXPECT_EQ(counts.destructions, before.destructions);
    EXPECT_EQ(function(0), 16);
}

TEST(FunctionTest, CopyingAnEmptyWrapperOverAFullOneDestroysTheClosure)
{
    Counts counts;
    IntFunction full{FortyByteClosure(&counts)};
    const int destructions = counts.destructions;
    full = IntFunction();
    EXPECT_TRUE(full.isEmpty());
    EXPECT_EQ(counts.destructions, destructions + 1);
}

TEST(FunctionTest, CallingAnEmptyWrapperRaises)
{
    IntFunction empty;
    try {
        empty(1);
        FAIL() << "no error";
    } catch (const Core::Error& error) {
        EXPECT_STREQ(error.message(), "Trying to call invalid Basl Function wrapper.");
    }
}

TEST(FunctionTest, CopyingOrMovingAnUnknownStateRaises)
{
    IntFunction corrupt;
    const std::uint8_t badState = 7;
    // Overwrites the first byte of the wrapper, so the test depends on the state being stored
    // there.
    std::memcpy(static_cast<void*>(&corrupt), &badState, 1);
    IntFunction destination;
    for (bool move : {false, true}) {
        try {
            if (move)
                destination = std::move(corrupt);
            else
                destination = corrupt;
            FAIL() << "no error";
        } catch (const Core::Error& error) {
            EXPECT_STREQ(error.message(), "Unsupported function wrapper type for copy assignment.");
        }
    }
    // Puts the state byte back to 0 so that the destructor doesn't meet state 7.
    std::memset(static_cast<void*>(&corrupt), 0, 1);
}

TEST(FunctionTest, VectorFinalizesExactlyTheRemovedClosuresAndMovesTheKeptOnesInOrder)
{
    Counts counts;
    {
        FunctionVector<int(int)> functions;
        for (int i = 0; i < 20; ++i) // grows from 16 to 32, moving every element
            functions.add(IntFunction([i](int value) { return value + i; }));
        functions.add(IntFunction{ThirtyTwoByteClosure(&counts)});
        functions.add(IntFunction{FortyByteClosure(&counts)});
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(functions.at(std::uint64_t(i))(100), 100 + i);
        const int destructions = counts.destructions;
        // Cuts 22 elements to 20, so just the inline and the heap payload are destroyed. The
        // capacity stays at 32, as shrinking doesn't give memory back.
        functions.resize(20);
        EXPECT_EQ(counts.destructions, destructions + 2);
        EXPECT_EQ(functions.capacity(), 32u);
    }
}

} // namespace
} // namespace Korvel::Graphics::Driver::SoftRenderer
