/*
 * Checks the hash table's slot placement, growth, removal, errors and ownership of references.
 * Most tests use integer keys that are their own hash, so a key's home slot is the key modulo the
 * slot count and exact positions can be asserted through slotOf. The later tests use strings,
 * default-hashed integers and counted objects, where only values, counts and reference counts
 * matter.
 */
#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Basl::Dictionary;

// Keys that hash to themselves, so a test chooses where each key starts its probe.
struct IdentityKey {
    static std::uint64_t hash(std::uint32_t key) { return key; }
    static bool equals(std::uint32_t a, std::uint32_t b) { return a == b; }
};

using PlacedDictionary = Dictionary<std::uint32_t, int, IdentityKey>;

// Passes the key twice because the search takes the key and its hash, and IdentityKey makes them
// equal. The tests use it for keys that are present.
std::uint64_t slotOf(const PlacedDictionary& dictionary, std::uint32_t key)
{
    return dictionary.findIndex(key, key);
}

TEST(Dictionary, StartsWith16SlotsAndGrowsAtThe13thInsertion)
{
    PlacedDictionary dictionary;
    EXPECT_EQ(dictionary.slotCount(), 0u);
    // No slots exist before the first insertion, yet a search must still return instead of
    // probing.
    EXPECT_EQ(dictionary.findIndex(5, 5), 0u);
    for (std::uint32_t key = 0; key < 13; ++key) {
        dictionary.put(key, static_cast<int>(key) * 10);
        // Twelve entries leave 4 of 16 slots free, exactly a quarter. Key 12 is the 13th insertion
        // and would leave 3, so the table doubles to 32.
        const std::uint64_t expectedSlots = key < 12 ? 16 : 32;
        EXPECT_EQ(dictionary.slotCount(), expectedSlots) << "after insertion " << key + 1;
    }
    EXPECT_EQ(dictionary.count(), 13u);
    for (std::uint32_t key = 0; key < 13; ++key)
        EXPECT_EQ(dictionary.at(key), static_cast<int>(key) * 10);

    // 25 entries fit in 32 slots (7 free is not below 8); the 25th grows to 64.
    for (std::uint32_t key = 13; key < 25; ++key)
        dictionary.put(key, 0);
    EXPECT_EQ(dictionary.slotCount(), 64u);
}

TEST(Dictionary, ProbingWrapsFromTheLastSlotToTheFirst)
{
    PlacedDictionary dictionary;
    dictionary.put(15, 1);
    dictionary.put(31, 2); // home slot 15 too
    dictionary.put(47, 3);
    EXPECT_EQ(slotOf(dictionary, 15), 15u);
    EXPECT_EQ(slotOf(dictionary, 31), 0u);
    EXPECT_EQ(slotOf(dictionary, 47), 1u);
    EXPECT_EQ(dictionary.at(47), 3);
    // 63 also starts at slot 15. The search passes 15, 0 and 1, all taken by other keys, and must
    // end at the free slot 2.
    EXPECT_EQ(dictionary.find(63), nullptr);
}

TEST(Dictionary, RemovalFromTheMiddleOfARunKeepsLaterKeysFindable)
{
    PlacedDictionary dictionary;
    // One run from slot 14: 14, 30 and 46 share home 14; 15 and 0 are displaced by them.
    for (std::uint32_t key : {14u, 30u, 15u, 46u, 0u, 3u})
        dictionary.put(key, static_cast<int>(key));
    // 14 and 30 fill slots 14 and 15, 15 wraps to 0, 46 probes 14, 15 and 0 before landing in 1,
    // and 0 is pushed on to 2. Key 3 sits at home just behind the run.
    ASSERT_EQ(slotOf(dictionary, 46), 1u);
    ASSERT_EQ(slotOf(dictionary, 0), 2u);

    dictionary.removeKey(30);
    EXPECT_EQ(dictionary.count(), 5u);
    EXPECT_EQ(dictionary.find(30), nullptr);
    for (std::uint32_t key : {14u, 15u, 46u, 0u, 3u}) {
        ASSERT_NE(dictionary.find(key), nullptr) << key;
        EXPECT_EQ(*dictionary.find(key), static_cast<int>(key));
    }
    // The hole at slot 15 is closed by moving entries back: 15 goes home, 46 to 0 and 0 to 1. Left
    // empty, slot 15 would end the search for 15 or 46 too early. Key 3 must not move, since a
    // slot before its home would hide it.
    EXPECT_EQ(slotOf(dictionary, 15), 15u);
    EXPECT_EQ(slotOf(dictionary, 46), 0u);
    EXPECT_EQ(slotOf(dictionary, 0), 1u);
    EXPECT_EQ(slotOf(dictionary, 3), 3u);
}

TEST(Dictionary, RemovingAnAbsentKeyRaisesAndChangesNothing)
{
    PlacedDictionary dictionary;
    try {
        dictionary.removeKey(1);
        FAIL() << "no error";
    } catch (const Korvel::Core::Error& error) {
        EXPECT_EQ(error.messageView(), "Failed to find key in dictionary");
    }
    dictionary.put(1, 1);
    dictionary.put(17, 2);
    // 33 shares home slot 1 with both stored keys, so the search has to pass 1 and 17 before it
    // can report a missing key.
    EXPECT_THROW(dictionary.removeKey(33), Korvel::Core::Error);
    EXPECT_EQ(dictionary.count(), 2u);
    EXPECT_EQ(slotOf(dictionary, 17), 2u);
    EXPECT_THROW(dictionary.at(33), Korvel::Core::Error);
}

TEST(Dictionary, AtIfAbsentPutRunsTheFactoryOnceAndNotAtAllForPresentKeys)
{
    Dictionary<Basl::String, int> dictionary;
    int calls = 0;
    int& first = dictionary.atIfAbsentPut(Basl::String("font"), [&] { return ++calls * 7; });
    EXPECT_EQ(first, 7);
    // A second run of the factory would give 14, so 7 shows that the stored value came back.
    EXPECT_EQ(dictionary.atIfAbsentPut(Basl::String("font"), [&] { return ++calls * 7; }), 7);
    EXPECT_EQ(calls, 1);
    // Unlike atIfAbsentPut, put overwrites the value of a present key, and the count stays 1.
    dictionary.put(Basl::String("font"), 9);
    EXPECT_EQ(dictionary.at(Basl::String("font")), 9);
    EXPECT_EQ(dictionary.count(), 1u);
}

TEST(Dictionary, AFactoryThatRaisesInsertsNothing)
{
    Dictionary<std::uint32_t, int> dictionary;
    dictionary.put(1u, 1);
    EXPECT_THROW(
        dictionary.atIfAbsentPut(2u, []() -> int { throw std::runtime_error("factory"); }), std::runtime_error);
    // The factory raises while the insertion is under way, so the count, the slots and the other
    // entry must all be as before.
    EXPECT_EQ(dictionary.count(), 1u);
    EXPECT_EQ(dictionary.slotCount(), 16u);
    EXPECT_EQ(dictionary.find(2u), nullptr);
    EXPECT_EQ(dictionary.at(1u), 1);
}

class Counted : public Korvel::Core::Object {
    KORVEL_ROOT_CLASS(Counted)
};

TEST(Dictionary, OwnsTheReferencesInItsValuesAndKeys)
{
    using Korvel::Core::SharedPointer;
    SharedPointer<Counted> value = Korvel::Core::makeSharedObject<Counted>();
    SharedPointer<Counted> key = Korvel::Core::makeSharedObject<Counted>();
    {
        Dictionary<SharedPointer<Counted>, SharedPointer<Counted>> dictionary;
        dictionary.put(key, value);
        EXPECT_EQ(value.strongCount(), 2);
        EXPECT_EQ(key.strongCount(), 2);
        for (std::uint32_t i = 0; i < 40; ++i) // growth moves entries without copying
            dictionary.put(Korvel::Core::makeSharedObject<Counted>(), value);
        // One local pointer, the entry under key and the 40 new entries make 42. The table grows
        // at the 13th and 25th entry on the way, and a copy left behind by growth would raise the
        // number.
        EXPECT_EQ(value.strongCount(), 42);
        dictionary.removeKey(key);
        // Removal must release both halves of the entry: key falls back to its local pointer and
        // value loses one reference.
        EXPECT_EQ(key.strongCount(), 1);
        EXPECT_EQ(value.strongCount(), 41);
    }
    EXPECT_EQ(value.strongCount(), 1);
}

} // namespace
