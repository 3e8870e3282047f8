/*
 * Checks the string class through its text and its capacity together, because each way of growing
 * has a rule of its own, and then pins down the hash functions. A helper compares text, capacity
 * and the zero bytes after the text. Within a test the steps often work on the same string, so an
 * expected capacity depends on the steps before it. The hashes are compared first with constants,
 * then with a byte-by-byte calculation, and last the modulo 16 shortcut is compared with the full
 * hash.
 */
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Error.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Basl::String;

// Size, capacity and the zero bytes beyond the size, which asCString relies on.
void expectShape(const String& string, std::string_view text, std::uint64_t capacity)
{
    EXPECT_EQ(string.view(), text);
    EXPECT_EQ(string.capacity(), capacity);
    for (std::uint64_t i = string.size(); i < string.capacity(); ++i)
        EXPECT_EQ(string.data()[i], 0) << "byte " << i;
}

TEST(String, AddGrowsToTenThenDoubles)
{
    String string;
    string.add('x');
    expectShape(string, "x", 10);
    // Nine more bytes fill the capacity of 10 exactly without growth. The eleventh byte then
    // doubles it to 20.
    for (int i = 1; i < 10; ++i)
        string.add('x');
    EXPECT_EQ(string.capacity(), 10u);
    string.add('y');
    expectShape(string, "xxxxxxxxxxy", 20);

    String three = String::fromBytes("abc", 3);
    for (char c : std::string("defgh"))
        three.add(c); // capacity 3: twice is 6, below 12, so 10
    EXPECT_EQ(three.capacity(), 10u);
}

TEST(String, AppendingReallocatesToExactlyOneSpareByte)
{
    String string = String::fromCString("ab");
    // The text of 2 + 2 = 4 bytes does not fit in the old storage, so the new capacity is 4 + 1 =
    // 5.
    string.addBytes("cd", 2);
    expectShape(string, "abcd", 5);
    string.addBytes("e", 1); // fits in the spare byte
    expectShape(string, "abcde", 5);
    // Source and target are the same string, so the old bytes must stay readable until they are
    // copied: 5 + 5 + 1 = 11.
    string.addAll(string);
    expectShape(string, "abcdeabcde", 11);
    string.addBytes(string.data() + 5, 3); // its own bytes, while the storage is replaced
    expectShape(string, "abcdeabcdeabc", 14);

    // Makes a new string with room for 13 + 1 bytes and one to spare. The original is not changed.
    String concatenated = string.concatenate("!", 1);
    expectShape(concatenated, "abcdeabcdeabc!", 15);
    // With nothing to hold, no storage is taken, not even the spare byte.
    EXPECT_EQ(String().concatenate("", 0).capacity(), 0u);
}

TEST(String, AsCStringCopiesOnlyWhenTheStorageIsFull)
{
    String string = String::fromBytes("abc", 3);
    EXPECT_EQ(string.capacity(), 3u);
    // All three bytes are in use, so there is no room for a closing zero and the text moves to
    // storage of 4 bytes. The second call finds that zero in place and returns the same pointer.
    const char* text = string.asCString();
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(string.capacity(), 4u);
    EXPECT_EQ(string.asCString(), text);
    EXPECT_STREQ(String().asCString(), "");
}

TEST(String, AssignmentReusesLargerStorageAndZeroesTheRest)
{
    String string = String::fromCString("abcdef");
    const char* storage = string.data();
    // The shorter text fits, so the storage stays, and the four bytes left over from "cdef" must
    // become zero.
    string.assignCString("xy");
    expectShape(string, "xy", 6);
    EXPECT_EQ(string.data(), storage);
    // Ten bytes do not fit in six. Assignment then takes exactly ten, without the spare byte that
    // appending adds.
    string.assignBytes("0123456789", 10);
    expectShape(string, "0123456789", 10);

    String copy;
    copy = string;
    EXPECT_TRUE(copy == string);
    // The source gives up its storage and ends as an empty string without any, so it can still be
    // used.
    String moved = std::move(copy);
    expectShape(copy, "", 0);
    EXPECT_EQ(copy.data(), nullptr);
    EXPECT_EQ(moved, string);

    String& alias = moved;
    moved = alias;
    // Moving a string into itself must not empty it, as a plain move of the storage would.
    moved = std::move(alias);
    EXPECT_EQ(moved.view(), "0123456789");

    // Clearing keeps the storage of ten bytes but zeroes it.
    string.clear();
    expectShape(string, "", 10);
}

TEST(String, ConstructionFromNullGivesTheEmptyString)
{
    EXPECT_EQ(String::fromCString(nullptr).capacity(), 0u);
    // A null pointer wins over the length, so the 5 is ignored.
    EXPECT_EQ(String::fromBytesOrNull(nullptr, 5).size(), 0u);
    EXPECT_EQ(String::fromBytesOrNull("ab", 2).view(), "ab");
    EXPECT_FALSE(String("ab") == String("abc"));
}

TEST(String, SubstringClampsItsBounds)
{
    struct Case {
        std::uint64_t from, to;
        std::string_view text;
        std::uint64_t capacity;
    };
    String abc("abc");
    // The upper bound is clamped to the size, and a start at or beyond the end bound gives an
    // empty string. For 1 to 99 the range becomes 1 to 3, which is "bc" with capacity 2 + 1 = 3;
    // an empty piece takes no storage.
    for (Case c : {Case{3, 1, "", 0}, Case{5, 9, "", 0}, Case{1, 99, "bc", 3}, Case{0, 1, "a", 2}, Case{1, 1, "", 0}}) {
        String piece = abc.substring(c.from, c.to);
        EXPECT_EQ(piece.view(), c.text) << c.from << ".." << c.to;
        EXPECT_EQ(piece.capacity(), c.capacity) << c.from << ".." << c.to;
    }
    // Without a separator the whole string is copied.
    EXPECT_EQ(String("abc").copyUpTo('/').view(), "abc");
    EXPECT_EQ(String("/abc").copyUpTo('/').size(), 0u);
    EXPECT_EQ(String("ab/c/d").copyUpTo('/').view(), "ab");
}

TEST(String, SplitDoKeepsInnerEmptyPiecesButNoEmptyRest)
{
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    for (const Case& c :
        {Case{"a//b", {"a", "", "b"}}, Case{"a/", {"a"}}, Case{"/a", {"", "a"}}, Case{"", {}}, Case{"/", {""}}}) {
        std::vector<std::string> pieces;
        String(c.text).splitDo('/', [&](const char* bytes, std::uint64_t length, std::uint64_t number) {
            // The number counts from zero, so it equals the count of pieces collected so far.
            EXPECT_EQ(number, pieces.size());
            // The length is needed, because a piece points into the text and ends at a separator,
            // not at a zero byte.
            pieces.emplace_back(bytes, length);
        });
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << '"';
    }
}

TEST(String, AtChecksTheIndex)
{
    String abc("abc");
    EXPECT_EQ(abc.at(2), 'c');
    try {
        abc.at(3);
        FAIL() << "nothing raised";
    } catch (const Korvel::Core::AssertionFailure& failure) {
        // The text is compared whole, so the condition, the path and both numbers are part of what
        // must be raised.
        EXPECT_EQ(failure.messageView(),
            "Assertion index < size_ FAILED in Korvel.Core\\Basl-Nofreestanding-Collections\\String:156:17");
    }
}

TEST(Hash, FixedValues)
{
    EXPECT_EQ(Basl::hashMix32(1), 0x688990c0u);
    EXPECT_EQ(Basl::hashMix32(0), 0u);
    EXPECT_EQ(Basl::hashBoolean(true), 0x688990c0u);
    EXPECT_EQ(Basl::hashBoolean(false), 0u);
    EXPECT_EQ(Basl::hashMix64(0), 0u);
    EXPECT_EQ(Basl::hashMix64(1), 0x5692161d100b05e5ull);
    EXPECT_EQ(Basl::stringHash(String("a")), 161458925u);
    // The definition for one byte: (0 + 97) * 1664525 = 161458925. Each further byte is added
    // before the next multiplication.
    EXPECT_EQ(Basl::stringHash(String("a")), 97u * 1664525u);
    EXPECT_EQ(Basl::stringHash(String("ab")), (97u * 1664525ull + 98u) * 1664525ull);
    EXPECT_EQ(Basl::stringHash(String()), 0u);
    // Bytes above 127 count as unsigned.
    EXPECT_EQ(Basl::stringHash("\xff", 1), 255u * 1664525ull);
}

// Every length, through the runs of four bytes and the rest, gives the byte-by-byte value.
TEST(Hash, StringHashOfEveryLengthFollowsTheDefinition)
{
    // The blank after \xff ends the escape; a b directly behind it would be read as another
    // hexadecimal digit.
    const char text[] = "componentType\x80\xff byteOffset";
    std::uint64_t expected = 0;
    // sizeof includes the closing zero, so the last length checked is the whole text without it.
    for (std::uint64_t length = 0; length < sizeof text; ++length) {
        EXPECT_EQ(Basl::stringHash(text, length), expected) << "length " << length;
        // Updated after the check, so expected always covers exactly the first length bytes. The
        // product wraps at 64 bits.
        expected = (expected + static_cast<unsigned char>(text[length])) * 1664525u;
    }
}

// The slot in a table of 16 is the hash's low four bits, for every length and byte value.
TEST(Hash, StringHashModulo16IsTheHashsLowBits)
{
    // The start value is fixed, so each run tests the same bytes.
    std::uint64_t state = 12345;
    char text[160];
    for (char& byte : text) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the top eight bits of the state, so bytes above 127 occur as well.
        byte = static_cast<char>(state >> 56);
    }
    // Moving the start changes both the bytes and their alignment. The longest length shrinks with
    // it, to stay inside the 160 bytes.
    for (std::uint64_t start = 0; start < 20; ++start) {
        for (std::uint64_t length = 0; start + length <= sizeof text; ++length) {
            EXPECT_EQ(Basl::stringHashModulo16(text + start, length), Basl::stringHash(text + start, length) & 15)
                << "length " << length << " from " << start;
        }
    }
    // The largest low halves, summed over the most runs before the general path and past it.
    const std::string highest(80, '\xff');
    for (std::uint64_t length = 0; length <= highest.size(); ++length) {
        EXPECT_EQ(Basl::stringHashModulo16(highest.data(), length), Basl::stringHash(highest.data(), length) & 15)
            << "length " << length;
    }
}

} // namespace
