/*
 * Checks the vector's contents, its capacities, the errors it raises and how containers treat
 * sizes that cannot exist. Ordinary growth goes to a power of two of at least 16, while an exact
 * reservation takes just what was asked; many expected numbers follow from these two rules. A
 * helper returns the message of a raised error, so that whole texts can be compared. The last test
 * expects each of its cases to stop the process.
 */
#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using Basl::Vector;
using Korvel::Core::AssertionFailure;
using Korvel::Core::Error;

template <class Function>
std::string messageOf(Function&& function)
{
    try {
        function();
    } catch (const Error& error) {
        // Assertion failures arrive here as well, since they are caught as Error. Other exceptions
        // pass through to the test framework.
        return std::string(error.messageView());
    }
    return "nothing raised";
}

TEST(Vector, GrowthCapacities)
{
    struct Case {
        std::uint64_t appends;
        std::uint64_t capacity;
    };
    // The cases lie on both sides of each step: 16 elements still fit in 16, and the 17th moves to
    // 32.
    for (Case c : {Case{0, 0}, Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{32, 32}, Case{33, 64}, Case{65, 128}}) {
        Vector<int> vector;
        for (std::uint64_t i = 0; i < c.appends; ++i)
            vector.add(static_cast<int>(i));
        EXPECT_EQ(vector.capacity(), c.capacity) << c.appends << " appends";
        EXPECT_EQ(vector.size(), c.appends);
        for (std::uint64_t i = 0; i < c.appends; ++i)
            ASSERT_EQ(vector[i], static_cast<int>(i));
    }
}

TEST(Vector, ReserveFollowsTheGrowthRuleAndNeverShrinks)
{
    struct Case {
        std::uint64_t request;
        std::uint64_t capacity;
    };
    for (Case c : {Case{1, 16}, Case{8, 16}, Case{9, 16}, Case{16, 16}, Case{17, 32}, Case{1000, 1024}}) {
        Vector<int> vector;
        vector.reserve(c.request);
        EXPECT_EQ(vector.capacity(), c.capacity) << "reserve " << c.request;
        // A smaller request afterwards must leave the capacity alone.
        vector.reserve(1);
        EXPECT_EQ(vector.capacity(), c.capacity);
    }
    Vector<int> vector;
    vector.resize(20);
    // The request counts from the size, not the capacity: 20 + 12 = 32 just fits, while 20 + 13 =
    // 33 needs 64.
    vector.reserveAdditional(12);
    EXPECT_EQ(vector.capacity(), 32u);
    vector.reserveAdditional(13);
    EXPECT_EQ(vector.capacity(), 64u);
}

TEST(Vector, ReserveExactlyTakesTheRequestThenGrowsByTheRule)
{
    Vector<std::string> vector;
    vector.reserveExactly(3);
    EXPECT_EQ(vector.capacity(), 3u);
    for (const char* text : {"a", "b", "c"})
        vector.add(text);
    vector.reserveExactly(2);
    EXPECT_EQ(vector.capacity(), 3u);
    // The storage of three is full, and growth returns to the usual rule: 16, not twice three.
    vector.add("d");
    EXPECT_EQ(vector.capacity(), 16u);
    // An exact request is not rounded up, so this gives 17 and not 32.
    vector.reserveExactly(17);
    EXPECT_EQ(vector.capacity(), 17u);
    ASSERT_EQ(vector.size(), 4u);
    EXPECT_EQ(vector[0] + vector[1] + vector[2] + vector[3], "abcd");
}

TEST(Vector, IndexChecksRaiseAssertionFailures)
{
    Vector<std::uint8_t> bytes;
    bytes.add(1);
    Vector<int> ints;
    // With one element, index 1 is the first one out of range.
    EXPECT_EQ(messageOf([&] { bytes.at(1); }),
        "Assertion index < size_ FAILED in Korvel.Core\\Basl-Nofreestanding-Collections\\Vector:52:17");
    // The index operator raises a message with no condition text, unlike at.
    EXPECT_EQ(messageOf([&] { ints[0]; }), "Assertion  FAILED in generated:0:0");
    EXPECT_EQ(messageOf([&] { ints.last(); }),
        "Assertion self isNotEmpty FAILED in "
        "Korvel.Core\\Basl-Nofreestanding-Collections\\SequenceableCollection:11:17");
    EXPECT_THROW(ints.at(0), AssertionFailure);
}

TEST(Vector, RemoveShiftsDownAndRaisesForAnAbsentValue)
{
    Vector<int> vector{5, 6, 7, 6};
    EXPECT_EQ(vector.capacity(), 16u);
    // The result is the index of the removed element. Only the first 6 goes; the one at the end
    // moves down.
    EXPECT_EQ(vector.remove(6), 1u);
    EXPECT_THAT(vector, testing::ElementsAre(5, 7, 6));
    EXPECT_EQ(vector.data()[3], 0); // the freed slot is cleared

    // An absent value raises before anything moves, so the elements stay as they were.
    EXPECT_EQ(messageOf([&] { vector.remove(42); }), "Failed to find element in Vector");
    EXPECT_THAT(vector, testing::ElementsAre(5, 7, 6));
}

TEST(Vector, ResizeZeroesNewAndDroppedBytes)
{
    Vector<std::uint8_t> bytes;
    bytes.resize(4);
    EXPECT_THAT(bytes, testing::ElementsAre(0, 0, 0, 0));
    // The nines make stale bytes visible: they must be cleared when the vector shrinks and still
    // be zero when it grows again.
    bytes[2] = 9;
    bytes[3] = 9;
    bytes.resize(2);
    EXPECT_EQ(bytes.capacity(), 16u); // storage kept when shrinking
    EXPECT_EQ(bytes.data()[2], 0);
    bytes.resize(4);
    EXPECT_THAT(bytes, testing::ElementsAre(0, 0, 0, 0));
}

class Counted : public Korvel::Core::Shareable {
    KORVEL_CLASS(Counted, Korvel::Core::Shareable)
};

TEST(Vector, ElementsThatOwnSomethingAreMovedOnGrowthAndReleasedOnFinalize)
{
    auto object = Korvel::Core::makeSharedObject<Counted>();
    {
        Vector<Korvel::Core::SharedPointer<Counted>> vector;
        for (int i = 0; i < 17; ++i)
            vector.add(object); // the 17th add grows the storage: moves, no extra counts
        // 17 elements and the object variable make 18. A growth that copied without releasing
        // would count higher.
        EXPECT_EQ(object.strongCount(), 18);
        EXPECT_EQ(vector.remove(object), 0u);
        EXPECT_EQ(object.strongCount(), 17);

        // The copy holds 16 pointers of its own, so 17 + 16 = 33.
        Vector<Korvel::Core::SharedPointer<Counted>> copy = vector;
        EXPECT_EQ(object.strongCount(), 33);
        vector.add(vector[0]); // an element of the vector itself, while it may grow
        EXPECT_EQ(object.strongCount(), 34);
    }
    // Both vectors are gone, and they held 17 and 16 of the 34 counts.
    EXPECT_EQ(object.strongCount(), 1);
}

// A size whose bytes do not fit in 64 bits must stop the process as a failed allocation does;
// wrapping around would give a small block under a huge capacity.
TEST(ContainerSizesDeathTest, ImpossibleSizesStopTheProcessInsteadOfWrapping)
{
    // volatile: the compiler would otherwise warn of the huge sizes it can see.
    static volatile std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // Static, so the lambdas below can use it without capturing anything.
    static const char text[] = "x";
    const std::function<void()> cases[] = {
        [] {
            Vector<std::uint64_t> vector;
            // 2^61 elements of 8 bytes wrap to 0 bytes. If this call returned, the add below would
            // write into storage that is too small.
            vector.reserve(std::uint64_t{1} << 61); // 2^64 bytes
            vector.add(1);
        },
        [] {
            Vector<std::uint8_t> vector;
            vector.resize(largest); // beyond the largest power of two
        },
        [] {
            Vector<int> vector{1};
            // 1 + (2^64 - 1) wraps to 0, which would look like a request that already fits.
            vector.reserveAdditional(largest);
            vector.add(2);
        },
        [] {
            Basl::String string = Basl::String::fromCString("a");
            // The text has far fewer bytes than the count claims, so the process must stop before
            // they are copied.
            string.addBytes(text, largest);
        },
        [] { Basl::String::fromCString("a").concatenate(text, largest); },
        [] {
            Korvel::Core::GrowableMemoryStream stream;
            char two[2];
            stream.write("abcd", 4);
            // Reading two of the four bytes moves the position to 2, which is where the next write
            // would start.
            stream.read(two, 2);
            stream.write(text, largest); // the end would wrap around to 1
        },
    };
    // Each death test runs its case in a child process, so the loop goes on after a case has
    // stopped its own.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DEATH(cases[i](), "Out of memory\\.") << "case " << i;
}

} // namespace
