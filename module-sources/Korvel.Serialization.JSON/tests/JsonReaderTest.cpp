#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/Stream.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParser.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace Korvel::Serialization::JSON;
using Testing::outcomeFromBuffer;
using Testing::outcomeFromStream;

struct Case {
    std::string_view text;
    std::string expected;
};

const std::string parseError = "error: JSON parse error";

// Every case must give the same outcome through the buffer and the stream entry points.
void expectOutcomes(const std::initializer_list<Case>& cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(outcomeFromBuffer(c.text), c.expected) << "buffer: " << c.text;
        EXPECT_EQ(outcomeFromStream(c.text), c.expected) << "stream: " << c.text;
    }
}

TEST(JsonReader, NumberKinds)
{
    expectOutcomes({
        {"[1, -1, 1.0, 0x10, +7, -0]", "[u1,i-1,f1,u16,u7,i0]"},
        {"0", "u0"},
        {"18446744073709551615", "u18446744073709551615"},
        {"99999999999999999999999", "u18446744073709551615"},
        {"-9223372036854775808", "i-9223372036854775808"},
        {"-9223372036854775807", "i-9223372036854775807"},
        {"0x1F", "u31"},
        {"0XfF", "u255"},
        {"-0x10", "i-16"},
        {"+0x10", "u16"},
        {"0x1ffffffffffffffff", "u18446744073709551615"},
        {"1.5E+3", "f1500"},
        {"2e-2", "f0.02"},
        {"+2.0", "f2"},
        {"-0.0", "f-0"},
        {"0e5", "f0"},
        {"1e999", "finf"},
        {"12.5e-1,", "f1.25"},
    });
}

// Magnitudes beyond the negative 64-bit range give the most negative value, never a wrapped
// positive one.
TEST(JsonReader, NegativeSaturationGivesMostNegative)
{
    expectOutcomes({
        {"-18446744073709551615", "i-9223372036854775808"},
        {"-99999999999999999999", "i-9223372036854775808"},
        {"-9223372036854775809", "i-9223372036854775808"},
        {"-0x8000000000000001", "i-9223372036854775808"},
    });
}

// Digit runs of every length up to 20 (19 for negative integers, which saturate beyond), so
// that each way a run can fall across the reader's eight-byte steps is read.
TEST(JsonReader, IntegersOfEveryLength)
{
    const std::string digits = "12345678901234567890";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        const std::string text = digits.substr(0, length);
        EXPECT_EQ(outcomeFromBuffer(text + ","), "u" + text);
        if (length < digits.size()) {
            EXPECT_EQ(outcomeFromBuffer("-" + text), "i-" + text);
        }
        EXPECT_EQ(outcomeFromStream(text), "u" + text);
    }
}

// Floats read exactly as the C library's conversion reads them, whether they are within the
// range of a single exact operation or not: around 2^53, long fractions, the limits of the
// exponent and a fraction of 100005 digits that only its exponent brings back to 1.
TEST(JsonReader, FloatsReadAsTheCLibraryReadsThem)
{
    std::vector<std::string> texts = {"0.1", "12345678.9", "1234567.12345678", "9007199254740992.0",
        "9007199254740993.0", "9007199254740995e0", "0.30000000000000004", "0.800000011920929",
        "123456789012345678901.5", "1e22", "1e23", "123456789e-22", "-1.7976931348623157e308",
        "2.2250738585072014e-308", "4.9e-324", "1.5e-400", "7e99999", "0.0000000000000000000000000000001e31"};
    texts.push_back("0." + std::string(100004, '0') + "1e100005");
    for (const std::string& text : texts) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "f%.17g", std::strtod(text.c_str(), nullptr));
        EXPECT_EQ(outcomeFromBuffer(text), expected) << text.substr(0, 40);
        EXPECT_EQ(outcomeFromStream(text), expected) << text.substr(0, 40);
    }
}

TEST(JsonReader, LiteralsStringsAndContainers)
{
    static constexpr char separatedByControlBytes[] = "\x00\t\n\r\f [\x01"
                                                      "1\x1f,\x20"
                                                      "2]";
    expectOutcomes({
        {"null", "null"},
        {"true", "true"},
        {"false", "false"},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[[], [[1]], {\"x\": [null]}]", "[[],[[u1]],{\"x\":[null]}]"},
        {"\"a\\tb\"", "\"a\\x09b\""},
        {"\"\\\"\\/\\\\\\b\\f\\n\\r\\t\"", "\"\\x22/\\x5c\\x08\\x0c\\x0a\\x0d\\x09\""},
        {"\"line\nbreak \xc3\xa9\xff\x01\"", "\"line\\x0abreak \\xc3\\xa9\\xff\\x01\""},
        {"\"\"", "\"\""},
        {"\"a\\\"b\\\"c\" \"", "\"a\\x22b\\x22c\""},
        {"{\"a\": 1, \"a\": 2}", "{\"a\":u2}"},
        // Bytes 0 to 32 separate tokens; what follows the first value is not examined.
        {std::string_view(separatedByControlBytes, sizeof separatedByControlBytes - 1), "[u1,u2]"},
        {"1 2", "u1"},
        {"{} garbage", "{}"},
        {"[1]]", "[u1]"},
        {"\"unterminated\" \"", "\"unterminated\""},
    });
}

TEST(JsonReader, MalformedInputIsAParseError)
{
    expectOutcomes({
        {"", parseError},
        {"  \n\t", parseError},
        {"}", parseError},
        {"01", parseError},
        {"[00]", parseError},
        {"-01", parseError},
        {"1.", parseError},
        {"1.e5", parseError},
        {"1e", parseError},
        {"1e+", parseError},
        {"-", parseError},
        {"-x", parseError},
        {"+-1", parseError},
        {".5", parseError},
        {"0x", parseError},
        {"-0x", parseError},
        {"0xg", parseError},
        {"0x1.5", "u1"},
        {"True", parseError},
        {"nul", parseError},
        {"nulls", parseError},
        {"undefined", parseError},
        {"[1,]", parseError},
        {"[1 2]", parseError},
        {"[,1]", parseError},
        {"[1", parseError},
        {"{\"a\":1,}", parseError},
        {"{\"a\" 1}", parseError},
        {"{\"a\":}", parseError},
        {"{a:1}", parseError},
        {"{1:1}", parseError},
        {"{\"a\":1 \"b\":2}", parseError},
        {"{\"a\":1", parseError},
        {"\"abc", parseError},
        {"\"a\\nb", parseError},
        {"\"a\\\"", parseError},
        {"\"\\x\"", parseError},
        {"\"\\", parseError},
        {"\"\\u00g1\"", parseError},
        {"\"\\u12\"", parseError},
        {"'a'", parseError},
    });
}

// The error names the escape and where it is: the members and elements down to its value, or
// to the object whose key holds it. Keys are shown up to 64 bytes, control bytes as "?".
TEST(JsonReader, WellFormedUnicodeEscapeIsUnsupported)
{
    const std::string unsupported = "unsupported: Unsupported JSON escape \\u";
    const std::string longKey(70, 'k');
    const std::string longKeyDocument = "{\"" + longKey + "\": \"\\u1234\"}";
    expectOutcomes({
        {"\"\\u0041\"", unsupported + "0041 in a string of the top-level value"},
        {"[\"a\", {\"\\uFFfe\": 1}]", unsupported + "FFfe in a string at [1]"},
        {"\"unterminated \\u0041", unsupported + "0041 in a string of the top-level value"},
        {R"({"buffers": [{"byteLength": 4}, {"byteLength": 4, "uri": "a\u0000b"}]})",
            unsupported + "0000 in a string at buffers[1].uri"},
        {R"([[1, {"a\tb": [2, "\u00e9"]}]])", unsupported + "00e9 in a string at [0][1].a?b[1]"},
        {longKeyDocument, unsupported + "1234 in a string at " + std::string(64, 'k') + "..."},
    });
}

// Iteration follows the slots: with 16 slots "a" hashes to slot 13, "b" to 10 and "c" to 7.
TEST(JsonReader, ObjectMembersIterateInSlotOrder)
{
    expectOutcomes({{"{\"a\":1,\"b\":2,\"c\":3}", "{\"c\":u3,\"b\":u2,\"a\":u1}"}});
}

TEST(JsonReader, NestingLimit)
{
    const auto nested = [](std::size_t depth, std::string_view open, std::string_view close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += open;
        }
        text += "null";
        for (std::size_t i = 0; i < depth; ++i) {
            text += close;
        }
        return text;
    };
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"k\":", "}"}}) {
        const std::string deepest = nested(maximumJsonNesting, open, close);
        const std::string tooDeep = nested(maximumJsonNesting + 1, open, close);
        EXPECT_NE(outcomeFromBuffer(deepest).substr(0, 5), "error") << open;
        EXPECT_NE(outcomeFromStream(deepest).substr(0, 5), "error") << open;
        EXPECT_EQ(outcomeFromBuffer(tooDeep), parseError) << open;
        EXPECT_EQ(outcomeFromStream(tooDeep), parseError) << open;
    }

    const std::string hostile(1000000, '[');
    EXPECT_EQ(outcomeFromBuffer(hostile), parseError);
    EXPECT_EQ(outcomeFromStream(hostile), parseError);
}

// The stream is left right behind a closing byte, and one byte behind a number or a word
// (its look-ahead byte is dropped).
TEST(JsonReader, StreamPositionAfterParse)
{
    const struct {
        std::string_view text;
        std::int64_t position;
    } cases[] = {
        {"\"ab\"xyz", 4},
        {"[1]xyz", 3},
        {"{}xyz", 2},
        {"  12 xyz", 5},
        {"true,xyz", 5},
        {"1.5e3]xyz", 6},
        {"0x1F xyz", 5},
        {"7", 1},
    };
    for (const auto& c : cases) {
        const Basl::String bytes = Basl::String::fromBytes(c.text.data(), c.text.size());
        Korvel::Core::MemoryStream stream = Korvel::Core::MemoryStream::onString(bytes);
        parseJsonFromStream(stream);
        EXPECT_EQ(stream.position(), c.position) << c.text;
    }
}

// Gives its bytes one read at a time, then fails every read.
class FailingStream final : public Korvel::Core::Stream {
    KORVEL_ROOT_CLASS(FailingStream)

public:
    explicit FailingStream(std::string_view bytes) : bytes_(bytes) { }

    std::int64_t position() override { return static_cast<std::int64_t>(position_); }
    bool atEnd() override { return position_ >= bytes_.size(); }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t write(const void*, std::uint64_t) override { return -1; }
    std::int64_t read(void* destination, std::uint64_t count) override
    {
        if (position_ >= bytes_.size() || count == 0) {
            return -1;
        }
        *static_cast<char*>(destination) = bytes_[position_++];
        return 1;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// A failed read counts as the end of the input.
TEST(JsonReader, StreamReadFailureEndsTheInput)
{
    const struct {
        std::string_view text;
        std::string expected;
    } cases[] = {
        {"12", "u12"},
        {"true", "true"},
        {"[1", parseError},
        {"\"ab", parseError},
        {"", parseError},
    };
    for (const auto& c : cases) {
        FailingStream stream(c.text);
        EXPECT_EQ(Testing::outcomeOf([&] { return parseJsonFromStream(stream); }), c.expected) << c.text;
    }
}

// Gives its bytes one read at a time, and parses a document of its own from inside one read,
// as a stream that reads a nested file might.
class NestingStream final : public Korvel::Core::Stream {
    KORVEL_ROOT_CLASS(NestingStream)

public:
    NestingStream(std::string_view bytes, std::size_t nestAtRead, std::string_view nestedText)
        : bytes_(bytes), nestAtRead_(nestAtRead), nestedText_(nestedText)
    {
    }

    std::int64_t position() override { return static_cast<std::int64_t>(position_); }
    bool atEnd() override { return position_ >= bytes_.size(); }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t write(const void*, std::uint64_t) override { return -1; }
    std::int64_t read(void* destination, std::uint64_t count) override
    {
        if (reads_++ == nestAtRead_) {
            nestedOutcome = outcomeFromBuffer(nestedText_);
        }
        if (position_ >= bytes_.size() || count == 0) {
            return 0;
        }
        *static_cast<char*>(destination) = bytes_[position_++];
        return 1;
    }

    std::string nestedOutcome;

private:
    std::string_view bytes_;
    std::size_t reads_ = 0;
    std::size_t nestAtRead_;
    std::string_view nestedText_;
    std::size_t position_ = 0;
};

// A parse that starts while another is under way on the same thread, with objects and arrays
// open in both, leaves the outer one's pending members and elements alone.
TEST(JsonReader, ParseWithinAParse)
{
    const std::string_view outer = R"({"a":[1,{"b":2,"c":[3,4]}],"d":"e"})";
    for (const std::string_view nested : {R"({"x":[5,{"y":6}]})", R"({"x":[5,{"y":)"}) {
        for (std::size_t nestAt = 0; nestAt <= outer.size(); nestAt += 3) {
            NestingStream stream(outer, nestAt, nested);
            EXPECT_EQ(Testing::outcomeOf([&] { return parseJsonFromStream(stream); }),
                R"({"d":"e","a":[u1,{"c":[u3,u4],"b":u2}]})")
                << nested << " at read " << nestAt;
            EXPECT_EQ(stream.nestedOutcome, nested.back() == '}' ? R"({"x":[u5,{"y":u6}]})" : parseError)
                << nested << " at read " << nestAt;
        }
    }
}

// What a failed parse leaves pending is dropped before the next parse, whose values come out
// whole; documents of every depth and breadth come out the same, parsed many in a row.
TEST(JsonReader, ParsesInARowAfterFailures)
{
    std::string wide = "[";
    std::string wideExpected = "[";
    for (int i = 0; i < 5000; ++i) {
        wide += (i == 0 ? "" : ",") + std::to_string(i);
        wideExpected += (i == 0 ? "u" : ",u") + std::to_string(i);
    }
    const std::string wideText = wide + "]";
    const std::string wideUnfinished = wide + ",{\"k\":[";
    wideExpected += "]";
    const Case failing[] = {
        {R"({"a":[1,{"b":[2,{"c":"d")", parseError},
        {wideUnfinished, parseError},
        {R"([[[[{"a":{"b":[)", parseError},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : failing) {
            EXPECT_EQ(outcomeFromBuffer(c.text), c.expected);
            EXPECT_EQ(outcomeFromStream(c.text), c.expected);
            expectOutcomes({
                {R"({"k":[1,{"m":"n"}]})", R"({"k":[u1,{"m":"n"}]})"},
                {"[]", "[]"},
                {"{}", "{}"},
                {"\"s\"", "\"s\""},
            });
            EXPECT_EQ(outcomeFromBuffer(wideText), wideExpected);
        }
    }
}

} // namespace
