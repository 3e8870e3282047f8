/*
 * Checks the decoder against a table of byte sequences and the code points they must give, where
 * 0x3F, the question mark, replaces malformed input. A helper calls next until the decoder is at
 * its end, so next must make progress on bad bytes too, or the loop would not finish.
 */
#include "Korvel.Core/Utf8Decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvel::Core::Utf8Decoder;

std::vector<std::uint32_t> decodeAll(const std::string& bytes)
{
    Utf8Decoder decoder = Utf8Decoder::make(bytes.data(), bytes.size());
    std::vector<std::uint32_t> codePoints;
    while (!decoder.atEnd())
        codePoints.push_back(decoder.next());
    return codePoints;
}

TEST(Utf8Decoder, DecodesAndReplacesMalformedInput)
{
    // For C3 A9 the low bits are 3 and 0x29, so the result is 3 * 64 + 41 = 0xE9.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::uint32_t> codePoints;
    } cases[] = {
        {"ascii", "aZ", {'a', 'Z'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"broken sequence keeps the next byte", "\xC3\x41", {0x3F, 0x41}},
        {"truncated sequence empties the decoder", "a\xE2\x82", {'a', 0x3F}},
        {"stray continuation bytes are one replacement", "\x80\x81\x82z", {0x3F, 'z'}},
        {"FE and FF skip their continuation bytes", "\xFE\x80\x80z\xFF", {0x3F, 'z', 0x3F}},
        {"overlong forms pass", "\xC0\xAF", {0x2F}},
        {"six-byte form", "\xFD\xBF\xBF\xBF\xBF\xBF", {0x7FFFFFFF}},
        {"embedded NUL", std::string("a\0b", 3), {'a', 0, 'b'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeAll(c.bytes), c.codePoints) << c.name;
}

TEST(Utf8Decoder, AnEmptyDecoderGivesTheReplacement)
{
    Utf8Decoder decoder = Utf8Decoder::make(nullptr, 0);
    EXPECT_TRUE(decoder.atEnd());
    // Calling next at the end is allowed and gives the replacement.
    EXPECT_EQ(decoder.next(), 0x3Fu);
}

} // namespace
