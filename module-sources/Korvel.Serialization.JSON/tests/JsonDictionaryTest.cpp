/*
 * Checks the hash table behind JSON objects from the outside: how it grows and probes, what
 * lookups return or raise, and who owns the entries after a copy or a move. Small helpers turn
 * literals into keys and documents, and list a table's keys in slot order, so that two layouts can
 * be compared as plain vectors. Later tests build a dictionary in one step inside a shared
 * pointer, hold it against ordinary puts, then release the block to see that what was taken out of
 * it survives. The tests share no state. Expected slot counts rest on a first table of 16 slots
 * that doubles when it grows.
 */
#include "JsonErrorText.hpp"
#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/WeakPointer.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Korvel::Serialization::JSON;
using Basl::String;
using Testing::raisedBy;

String key(const char* text)
{
    return String::fromCString(text);
}

// Equal results for two dictionaries mean the same keys in the same relative order, not the same
// slot numbers; tests that need the layout to match compare slotCount() as well.
std::vector<std::string> keysInOrder(const JsonDictionary& dictionary)
{
    std::vector<std::string> keys;
    // The bytes are copied by length, so the list stays valid after the dictionary changes, moves
    // or is destroyed.
    dictionary.keysAndValuesDo([&](const String& k, const JsonValue&) { keys.emplace_back(k.data(), k.size()); });
    return keys;
}

JsonValue parse(const char* text)
{
    return parseJsonFromBuffer(String::fromCString(text));
}

TEST(JsonDictionary, EmptyDictionaryHasNoSlots)
{
    const JsonDictionary dictionary;
    EXPECT_EQ(dictionary.slotCount(), 0u);
    EXPECT_EQ(dictionary.find(key("a")), nullptr);
    // The empty string is a legal key, so a lookup for it must report absence like one for any
    // other text.
    EXPECT_EQ(dictionary.find(key("")), nullptr);
    EXPECT_TRUE(keysInOrder(dictionary).empty());
}

// The table grows on the insertion that leaves fewer than a quarter of its slots free.
TEST(JsonDictionary, GrowthKeepsAQuarterOfTheSlotsFree)
{
    JsonDictionary dictionary;
    std::vector<std::size_t> slotsAfter;
    for (int i = 0; i < 25; ++i) {
        // put returns true when the key is new and false when it replaces a value.
        EXPECT_TRUE(dictionary.put(key(("k" + std::to_string(i)).c_str()), JsonValue::unsignedInteger(i)));
        slotsAfter.push_back(dictionary.slotCount());
    }
    // Index n holds the slot count after n + 1 entries. Twelve entries in 16 slots leave 4 free,
    // exactly a quarter, so the table stays; a thirteenth would leave 3, so it doubles to 32. In
    // the same way 24 entries fit in 32 slots and the 25th brings 64.
    EXPECT_EQ(slotsAfter[0], 16u);
    EXPECT_EQ(slotsAfter[11], 16u);
    EXPECT_EQ(slotsAfter[12], 32u);
    EXPECT_EQ(slotsAfter[23], 32u);
    EXPECT_EQ(slotsAfter[24], 64u);
    EXPECT_EQ(dictionary.count(), 25u);
    // By now the table has grown twice, so finding the early keys shows that entries remain
    // reachable after their table is replaced by a larger one.
    for (int i = 0; i < 25; ++i) {
        const JsonValue* value = dictionary.find(key(("k" + std::to_string(i)).c_str()));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->asUnsigned(), static_cast<std::uint64_t>(i));
    }
}

TEST(JsonDictionary, PutOfAnExistingKeyReplacesTheValueInItsSlot)
{
    JsonDictionary dictionary;
    EXPECT_TRUE(dictionary.put(key("x"), JsonValue::unsignedInteger(1)));
    EXPECT_TRUE(dictionary.put(key("y"), JsonValue::unsignedInteger(2)));
    // The order is taken before the replacing put, to compare with the order after it. The new
    // value is a string where the old one was a number, so a replacement may change the kind.
    const std::vector<std::string> order = keysInOrder(dictionary);
    EXPECT_FALSE(dictionary.put(key("x"), JsonValue::string(key("new"))));
    EXPECT_EQ(dictionary.count(), 2u);
    EXPECT_EQ(keysInOrder(dictionary), order);
    EXPECT_EQ(Testing::describe(*dictionary.find(key("x"))), "\"new\"");
}

TEST(JsonDictionary, KeysAreComparedByteForByte)
{
    JsonDictionary dictionary;
    dictionary.put(key("a"), JsonValue::unsignedInteger(1));
    dictionary.put(key("A"), JsonValue::unsignedInteger(2));
    dictionary.put(key(""), JsonValue::unsignedInteger(3));
    EXPECT_EQ(dictionary.count(), 3u);
    EXPECT_EQ(dictionary.find(key("a"))->asUnsigned(), 1u);
    EXPECT_EQ(dictionary.find(key("A"))->asUnsigned(), 2u);
    EXPECT_EQ(dictionary.find(key(""))->asUnsigned(), 3u);
    // "aa" begins with the stored key "a", so a match on the prefix alone would be wrong.
    EXPECT_EQ(dictionary.find(key("aa")), nullptr);
}

// A key whose home slot is taken by a key of the same home at the end of the table is
// stored in slot 0, and iteration, which follows the slots, gives it first.
TEST(JsonDictionary, ProbingWrapsAroundTheEndOfTheTable)
{
    std::vector<std::string> lastSlotKeys;
    // Searches by trial, so the test names no particular keys and keeps working if the hash
    // function changes.
    for (int i = 0; lastSlotKeys.size() < 2; ++i) {
        const std::string candidate = "key" + std::to_string(i);
        // 16 is the size of the table while it holds two entries, so a remainder of 15 means the
        // last slot. With another first size these keys would no longer meet at the end of the
        // table.
        if (Basl::stringHash(key(candidate.c_str())) % 16 == 15) {
            lastSlotKeys.push_back(candidate);
        }
    }
    JsonDictionary dictionary;
    // The order of these puts matters: the first key takes slot 15 and so forces the second one to
    // wrap.
    dictionary.put(key(lastSlotKeys[0].c_str()), JsonValue::unsignedInteger(0));
    dictionary.put(key(lastSlotKeys[1].c_str()), JsonValue::unsignedInteger(1));
    EXPECT_EQ(keysInOrder(dictionary), (std::vector<std::string>{lastSlotKeys[1], lastSlotKeys[0]}));
    EXPECT_EQ(dictionary.find(key(lastSlotKeys[1].c_str()))->asUnsigned(), 1u);
}

TEST(JsonDictionary, AccessorsReadPresentKeysAndDefaultAbsentOnes)
{
    const JsonValue document = parse(R"({"s": "text", "b": true, "u": 7, "i": 5, "f": 2.5, "big": 4294967296,
        "huge": 18446744073709551615, "a": [1, 2], "o": {"x": 1}, "v": [1, 2.5, -3, 4, 5]})");
    // The reference points into the dictionary that document holds, so document must stay alive
    // while d is used.
    const JsonDictionary& d = *document.asObject();

    EXPECT_EQ(Testing::describe(d.at(key("s"))), "\"text\"");
    EXPECT_TRUE(d.getString(key("s")) == key("text"));
    // Defaults here differ from the stored values, so a result shows which of the two was
    // returned.
    EXPECT_TRUE(d.getStringOr(key("s"), key("other")) == key("text"));
    EXPECT_TRUE(d.getStringOr(key("none"), key("other")) == key("other"));
    EXPECT_EQ(d.getArray(key("a"))->size(), 2u);
    EXPECT_EQ(d.getObject(key("o"))->count(), 1u);
    EXPECT_TRUE(d.getBooleanOr(key("b"), false));
    EXPECT_TRUE(d.getBooleanOr(key("none"), true));
    EXPECT_EQ(d.getUnsigned(key("u")), 7u);
    EXPECT_EQ(d.getUnsigned(key("i")), 5u);
    EXPECT_EQ(d.getUnsignedOr(key("none"), 9u), 9u);
    // 4294967296 is 2^32, whose low 32 bits are zero. The present value is cut to 0; being out of
    // range does not bring in the default 9.
    EXPECT_EQ(d.getUInt32Or(key("big"), 9u), 0u);
    EXPECT_EQ(d.getUInt32Or(key("none"), 9u), 9u);
    EXPECT_EQ(d.getFloatOr(key("u"), 0.0f), 7.0f);
    EXPECT_EQ(d.getFloatOr(key("f"), 0.0f), 2.5f);
    // The stored integer is 2^64 - 1. A float has 24 significant bits, so the nearest one is 2^64.
    EXPECT_EQ(d.getFloatOr(key("huge"), 0.0f), 18446744073709551616.0f);
    EXPECT_EQ(d.getFloatOr(key("none"), 1.5f), 1.5f);
    // The array mixes unsigned, float and negative elements, which are converted one by one, and
    // its fifth element is ignored.
    EXPECT_EQ(d.getFloat64x4Or(key("v"), {9, 9, 9, 9}), (Float64x4{1, 2.5, -3, 4}));
    // A short array fills the leading components and the default supplies the rest: [1, 2] over
    // {9, 9, 9, 9} gives {1, 2, 9, 9}.
    EXPECT_EQ(d.getFloat64x4Or(key("a"), {9, 9, 9, 9}), (Float64x4{1, 2, 9, 9}));
    EXPECT_EQ(d.getFloat64x4Or(key("none"), {9, 9, 9, 9}), (Float64x4{9, 9, 9, 9}));

    using Korvel::Graphics::Math::Float3;
    using Korvel::Graphics::Math::Float4;
    EXPECT_EQ(d.getFloat3Or(key("a"), {9, 9, 9}), (Float3{1, 2, 9}));
    EXPECT_EQ(d.getFloat3Or(key("v"), {9, 9, 9}), (Float3{1, 2.5f, -3}));
    // The unequal components of this default would reveal a swapped or repeated one.
    EXPECT_EQ(d.getFloat3Or(key("none"), {9, 8, 7}), (Float3{9, 8, 7}));
    EXPECT_EQ(d.getFloat4Or(key("a"), {9, 9, 9, 9}), (Float4{1, 2, 9, 9}));
    EXPECT_EQ(d.getFloat4Or(key("v"), {9, 9, 9, 9}), (Float4{1, 2.5f, -3, 4}));
    EXPECT_EQ(d.getFloat4Or(key("none"), {9, 8, 7, 6}), (Float4{9, 8, 7, 6}));
}

// Only absence gives the default: a present value of the wrong kind raises.
TEST(JsonDictionary, AccessorErrors)
{
    const JsonValue document = parse(R"({"s": "3", "n": -1, "f": 2.5, "u": 3, "a": [1], "o": {}})");
    const JsonDictionary& d = *document.asObject();
    const std::string missing = "Error: Failed to find key in dictionary";
    // The 64-bit and the 32-bit reads have an assertion each, told apart by the position in the
    // message.
    const std::string negative64 = "AssertionFailure: Assertion x >= 0 FAILED in JSON-DOM\\Value:17:22";
    const std::string negative32 = "AssertionFailure: Assertion x >= 0 FAILED in JSON-DOM\\Value:34:22";
    // Calls are wrapped so that they run inside raisedBy. A value of the wrong kind gives
    // BadVariantAccess where a string, boolean, array or object is needed, and UnreachableCase
    // where a number is needed, also for an element of a vector. A negative integer read as
    // unsigned fails an assertion instead.
    const struct {
        const char* name;
        std::function<void()> call;
        std::string raised;
    } cases[] = {
        {"at absent", [&] { d.at(key("none")); }, missing},
        {"getString absent", [&] { d.getString(key("none")); }, missing},
        {"getArray absent", [&] { d.getArray(key("none")); }, missing},
        {"getObject absent", [&] { d.getObject(key("none")); }, missing},
        {"getUnsigned absent", [&] { d.getUnsigned(key("none")); }, missing},
        {"getString of number", [&] { d.getString(key("u")); }, "BadVariantAccess"},
        {"getStringOr of number", [&] { d.getStringOr(key("u"), key("x")); }, "BadVariantAccess"},
        {"getArray of object", [&] { d.getArray(key("o")); }, "BadVariantAccess"},
        {"getObject of array", [&] { d.getObject(key("a")); }, "BadVariantAccess"},
        {"getBooleanOr of string", [&] { d.getBooleanOr(key("s"), true); }, "BadVariantAccess"},
        {"getUnsigned of -1", [&] { d.getUnsigned(key("n")); }, negative64},
        {"getUnsignedOr of -1", [&] { d.getUnsignedOr(key("n"), 0); }, negative64},
        {"getUInt32Or of -1", [&] { d.getUInt32Or(key("n"), 0); }, negative32},
        {"getUnsignedOr of 2.5", [&] { d.getUnsignedOr(key("f"), 0); }, "UnreachableCase"},
        {"getUnsigned of string", [&] { d.getUnsigned(key("s")); }, "UnreachableCase"},
        {"getFloatOr of string", [&] { d.getFloatOr(key("s"), 0); }, "UnreachableCase"},
        {"getFloat64x4Or of number", [&] { d.getFloat64x4Or(key("u"), {}); }, "BadVariantAccess"},
        {"getFloat3Or of object", [&] { d.getFloat3Or(key("o"), {}); }, "BadVariantAccess"},
        {"getFloat4Or of string", [&] { d.getFloat4Or(key("s"), {}); }, "BadVariantAccess"},
        {"getFloat3Or of [\"x\"]", [&] { parse(R"(["x"])").asFloat3Or({}); }, "UnreachableCase"},
        {"asFloat4x4Or of number", [&] { d.at(key("u")).asFloat4x4Or({}); }, "BadVariantAccess"},
        {"getFloat64x4Or of [\"x\"]", [&] { parse(R"(["x"])").asFloat64x4Or({}); }, "UnreachableCase"},
    };
    for (const auto& c : cases) {
        // raisedBy gives "nothing" for a call that returns, so a row also fails when no error is
        // raised.
        EXPECT_EQ(raisedBy(c.call), c.raised) << c.name;
    }
}

TEST(JsonDictionary, CopiesOfAnObjectValueShareTheDictionary)
{
    const JsonValue original = parse("{}");
    JsonValue copy = original;
    // The put goes through the copy and shows in the original, because copying a JsonValue does
    // not copy the dictionary it refers to. Copying a JsonDictionary itself does separate the two.
    copy.asObject()->put(key("seen"), JsonValue::boolean(true));
    EXPECT_EQ(Testing::describe(original), "{\"seen\":true}");
}

} // namespace

namespace {

// A copy keeps every entry in its slot and owns its own table; a move takes the table.
TEST(JsonDictionary, CopiesKeepTheSlotsAndMovesTakeThem)
{
    JsonDictionary original;
    for (int i = 0; i < 20; ++i) {
        original.put(key(("k" + std::to_string(i)).c_str()), JsonValue::unsignedInteger(i));
    }
    // An empty key with a default value is the entry most easily taken for a free slot, so a copy
    // must not skip it. It is the 21st entry, in a table of 32 slots.
    original.put(key(""), JsonValue());
    const std::vector<std::string> order = keysInOrder(original);

    JsonDictionary copy(original);
    EXPECT_EQ(copy.count(), original.count());
    EXPECT_EQ(copy.slotCount(), original.slotCount());
    EXPECT_EQ(keysInOrder(copy), order);
    EXPECT_NE(copy.find(key("")), nullptr);
    // false shows that the copy already had k3. The original still reads 3 afterwards, so the two
    // tables are separate.
    EXPECT_FALSE(copy.put(key("k3"), JsonValue::boolean(true)));
    EXPECT_EQ(original.getUnsigned(key("k3")), 3u);

    JsonDictionary assigned;
    // Assignment must discard what the target held, not merge into it; this entry has to be gone
    // afterwards.
    assigned.put(key("other"), JsonValue());
    assigned = copy;
    EXPECT_EQ(keysInOrder(assigned), order);
    EXPECT_EQ(assigned.find(key("other")), nullptr);

    JsonDictionary moved(std::move(copy));
    EXPECT_EQ(keysInOrder(moved), order);
    // The boolean was put into copy before the move, so it shows that values travel with the
    // table.
    EXPECT_TRUE(moved.find(key("k3"))->asBoolean());
    // A dictionary moved from is still usable: it has no slots, like a new one, and lookups in it
    // find nothing.
    EXPECT_EQ(copy.slotCount(), 0u);
    EXPECT_EQ(copy.find(key("k3")), nullptr);
}

} // namespace

namespace {

// Members given by name and value, made at once as the document builder makes them.
Korvel::Core::SharedPointer<JsonDictionary> filledAtOnce(std::vector<std::pair<std::string, JsonValue>>& members)
{
    // Names are joined into one text and members refer to it by offset and length, which stay
    // right when the growing string reallocates. The names "a" and "bc" give "abc" with (0, 1) and
    // (1, 2).
    std::string keyText;
    std::vector<JsonPendingMember> pending;
    for (auto& [name, value] : members) {
        // The offset is the text's size before the name is added, so this must come before the
        // append. The value is moved out, which leaves the caller's list spent.
        pending.push_back({keyText.size(), name.size(), std::move(value)});
        keyText += name;
    }
    // Both buffers end with this function, so the returned dictionary must not refer to them.
    return JsonDictionary::newSharedFilledWith(keyText.data(), pending.data(), pending.size());
}

// Filling a dictionary at once must leave what the same puts one by one leave: slots, counts,
// the value a repeated key ends with. Sizes on both sides of the one-block limit and growths.
TEST(JsonDictionary, FillingAtOnceMatchesPutsOneByOne)
{
    // Sizes 1 and 3 stop before the first repeated key: at i = 4 the name is m2 again, which then
    // ends with 4 instead of 2. Size 40 gives 36 different keys, more than the 24 that 32 slots
    // accept, so its table reaches 64.
    for (const int size : {1, 3, 12, 13, 40}) {
        JsonDictionary oneByOne;
        std::vector<std::pair<std::string, JsonValue>> entries;
        for (int i = 0; i < size; ++i) {
            // Every fifth key repeats an earlier one.
            const std::string name = "m" + std::to_string(i % 5 == 4 ? i / 2 : i);
            oneByOne.put(key(name.c_str()), JsonValue::unsignedInteger(i));
            entries.emplace_back(name, JsonValue::unsignedInteger(i));
        }
        const auto atOnce = filledAtOnce(entries);
        EXPECT_EQ(atOnce->slotCount(), oneByOne.slotCount()) << size;
        EXPECT_EQ(atOnce->count(), oneByOne.count()) << size;
        EXPECT_EQ(keysInOrder(*atOnce), keysInOrder(oneByOne)) << size;
        // Walking one dictionary is enough here, since the key lists were compared just above.
        oneByOne.keysAndValuesDo([&](const String& k, const JsonValue& value) {
            EXPECT_EQ(atOnce->getUnsigned(k), value.asUnsigned()) << size;
        });
        EXPECT_EQ(atOnce.strongCount(), 1);
        // The weak count is 1 though no weak pointer exists: the strong owners together hold one.
        EXPECT_EQ(atOnce.weakCount(), 1);
    }
}

// A dictionary sharing its block with its control block must not hand that memory on: a
// move copies the entries out, and later puts grow into a table of its own.
TEST(JsonDictionary, OneBlockDictionaryMovesAndGrowsOutOfItsBlock)
{
    std::vector<std::pair<std::string, JsonValue>> entries;
    // A string value shows that the move carries over more than plain numbers.
    entries.emplace_back("a", JsonValue::string(key("text")));
    entries.emplace_back("b", JsonValue::unsignedInteger(2));
    auto shared = filledAtOnce(entries);
    const std::vector<std::string> order = keysInOrder(*shared);

    JsonDictionary moved(std::move(*shared));
    // The moved-from dictionary still lives in its block, since shared owns it; only its entries
    // have left.
    EXPECT_EQ(shared->slotCount(), 0u);
    EXPECT_EQ(shared->find(key("a")), nullptr);
    EXPECT_EQ(keysInOrder(moved), order);
    EXPECT_TRUE(moved.getString(key("a")) == key("text"));

    *shared = std::move(moved);
    for (int i = 0; i < 20; ++i) {
        shared->put(key(("k" + std::to_string(i)).c_str()), JsonValue::unsignedInteger(i));
    }
    // The 2 entries moved back and 20 new ones make 22. That is past the 12 that 16 slots accept
    // and within the 24 of 32 slots, so the table has grown once.
    EXPECT_EQ(shared->count(), 22u);
    EXPECT_EQ(shared->slotCount(), 32u);
    EXPECT_EQ(shared->getUnsigned(key("k19")), 19u);
    EXPECT_TRUE(shared->getString(key("a")) == key("text"));

    // The block outlives the dictionary while a weak pointer holds it.
    const Korvel::Core::WeakPointer<JsonDictionary> weak(shared);
    // This drops the only strong owner, so the dictionary is destroyed. The weak pointer had to be
    // made before, and its own count of 1 is what remains.
    shared.reset();
    EXPECT_EQ(weak.strongCount(), 0);
    EXPECT_EQ(weak.weakCount(), 1);
}

// Keys share the block of a dictionary made at once also when its table is too large for it:
// a move or a copy gives keys of their own that outlive the block.
TEST(JsonDictionary, KeysInTheBlockAreCopiedOutOfIt)
{
    std::vector<std::pair<std::string, JsonValue>> entries;
    for (int i = 0; i < 13; ++i) {
        entries.emplace_back("key" + std::to_string(i), JsonValue::unsignedInteger(i));
    }
    auto shared = filledAtOnce(entries);
    // Thirteen keys are the fewest that need 32 slots. The rest of the test means something only
    // with that larger table, so it stops here otherwise.
    ASSERT_EQ(shared->slotCount(), 32u);
    const std::vector<std::string> order = keysInOrder(*shared);

    // The copy is taken first because the move empties the source.
    JsonDictionary copy(*shared);
    JsonDictionary moved(std::move(*shared));
    // No weak pointer exists, so this releases the block. Keys still pointing into it would be
    // read after their memory is gone in the checks below.
    shared.reset();
    EXPECT_EQ(keysInOrder(copy), order);
    EXPECT_EQ(keysInOrder(moved), order);
    EXPECT_EQ(moved.getUnsigned(key("key12")), 12u);
    // The fourteenth key fits in 32 slots without growth, so the table that was moved is itself
    // shown to accept new entries.
    EXPECT_TRUE(moved.put(key("key13"), JsonValue()));
    EXPECT_EQ(copy.getUnsigned(key("key0")), 0u);
}

} // namespace
