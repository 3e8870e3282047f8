/*
 * Checks the text and binary readers and the printing functions against streams held in memory. A
 * helper collects a reader's lines as standard strings, so a test can compare them with a table of
 * expected lines. Reading advances the stream, so the order of the reads within a test matters:
 * each expectation begins where the read before it stopped. A small counting stream supplies the
 * length-limit test with far more bytes than a reader may return at once.
 */
#include "Korvel.Core/BinaryReader.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/StreamPrinting.hpp"
#include "Korvel.Core/TextReader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Korvel::Core;

std::string text(const Basl::String& string)
{
    return std::string(string.view());
}

std::vector<std::string> linesOf(const std::string& input)
{
    MemoryStream stream = MemoryStream::onBytes(input.data(), input.size());
    TextReader reader = TextReader::make(stream);
    std::vector<std::string> lines;
    // The callback also checks that a line arrives without spare capacity, so this holds for each
    // line of each case that uses this helper.
    reader.linesDo([&](Basl::String& line) {
        EXPECT_EQ(line.capacity(), line.size());
        lines.push_back(text(line));
    });
    return lines;
}

TEST(TextReader, LinesEndAtCarriageReturnLineFeedOrBoth)
{
    using Lines = std::vector<std::string>;
    // A line end closes a line but does not open another: "a\n" gives one line, while "\n\nx"
    // gives two empty lines before x.
    const struct {
        std::string input;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\rb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}}, // LF CR ends two lines
        {"\n\nx", {"", "", "x"}},
        {"tab\tand space ", {"tab\tand space "}},
    };
    // PrintToString escapes control characters, so a failure shows which line ends the input had.
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.input), c.lines) << testing::PrintToString(c.input);
}

TEST(TextReader, TokensSkipControlBytesAndBlanks)
{
    // The byte 1 separates 1.5 from -2e1 just as a blank would. Its escape stops at the minus
    // sign, which is no hexadecimal digit.
    const std::string input = " \t\r\nv 1.5\x01-2e1 caf\xC3\xA9\n";
    MemoryStream stream = MemoryStream::onBytes(input.data(), input.size());
    TextReader reader = TextReader::make(stream);
    EXPECT_EQ(text(reader.readToken()), "v");
    EXPECT_EQ(reader.readFloat(), 1.5f);
    EXPECT_EQ(reader.readFloat(), -20.0f);
    const Basl::String token = reader.readToken();
    EXPECT_EQ(text(token), "caf\xC3\xA9"); // bytes above 127 belong to tokens
    EXPECT_EQ(token.capacity(), token.size());
    // Once the input is used up, a token comes back empty and a number as zero; neither read
    // raises.
    EXPECT_EQ(text(reader.readToken()), "");
    EXPECT_EQ(reader.readFloat(), 0.0f);
}

TEST(TextReader, BoundedTokensLeaveTheRestForTheNextRead)
{
    // The sevens form one unbroken run, so the bounded float read takes 255 of them and leaves 300
    // - 255 = 45 for the next token, which ends at the blank before x.
    const std::string input = std::string(300, '7') + " x";
    MemoryStream stream = MemoryStream::onBytes(input.data(), input.size());
    TextReader reader = TextReader::make(stream);
    EXPECT_EQ(reader.readFloat(), std::numeric_limits<float>::infinity()); // 255 sevens overflow
    EXPECT_EQ(text(reader.readToken()), std::string(45, '7'));

    char buffer[4];
    MemoryStream short_ = MemoryStream::onBytes("abcdef", 6);
    TextReader bounded = TextReader::make(short_);
    // One of the four bytes is kept for the closing zero, so a token of six letters arrives as two
    // pieces of three.
    EXPECT_EQ(bounded.readTokenInto(buffer, sizeof buffer), 3u);
    EXPECT_EQ(std::string(buffer), "abc");
    EXPECT_EQ(bounded.readTokenInto(buffer, sizeof buffer), 3u);
    EXPECT_EQ(std::string(buffer), "def");
    EXPECT_EQ(bounded.readTokenInto(buffer, sizeof buffer), 0u);
    // Even with nothing to read the closing zero is written, so the buffer does not keep the old
    // "def".
    EXPECT_EQ(buffer[0], '\0');
}

// count copies of one byte, then the end: a stand-in for an endless device such as /dev/zero.
class RepeatedByteStream final : public Stream {
    KORVEL_ROOT_CLASS(RepeatedByteStream)

public:
    RepeatedByteStream(char byte, std::uint64_t count) : byte_(byte), left_(count) { }
    std::int64_t position() override { return -1; }
    bool atEnd() override { return left_ == 0; }
    bool seek(std::int64_t, int) override { return false; }
    std::int64_t write(const void*, std::uint64_t) override { return -1; }
    std::int64_t read(void* destination, std::uint64_t count) override
    {
        // Once left_ is down to 0 this gives 0, so a read at the end fills nothing and returns 0,
        // not -1.
        const std::uint64_t n = std::min(count, left_);
        std::memset(destination, byte_, n);
        left_ -= n;
        return static_cast<std::int64_t>(n);
    }

private:
    char byte_;
    std::uint64_t left_;
};

TEST(TextReader, LinesAndTokensStopAtTheMaximumLength)
{
    constexpr std::uint64_t maximum = TextReader::maximumLength;
    // The first line is exactly as long as allowed and the second one byte longer. The line "c"
    // after them must not reach the callback.
    const std::string input = std::string(maximum, 'a') + "\n" + std::string(maximum + 1, 'b') + "\nc\n";
    MemoryStream stream = MemoryStream::onBytes(input.data(), input.size());
    TextReader reader = TextReader::make(stream);
    std::vector<std::uint64_t> lengths;
    reader.linesDo([&](Basl::String& line) { lengths.push_back(line.size()); });
    EXPECT_EQ(lengths, std::vector<std::uint64_t>{maximum}); // stops at the line that is too long
    EXPECT_TRUE(reader.failed());

    for (char byte : {'\0', 'x'}) {
        // The stream holds 64 times the maximum, so a reader that ignored the limit would return
        // far more than the size expected below.
        RepeatedByteStream endless(byte, 64 * maximum);
        TextReader endlessReader = TextReader::make(endless);
        EXPECT_FALSE(endlessReader.failed());
        // The x bytes are read as one token and the zero bytes as one line, so both kinds of read
        // meet the limit.
        EXPECT_EQ((byte == 'x' ? endlessReader.readToken() : endlessReader.readLine()).size(), maximum);
        EXPECT_TRUE(endlessReader.failed());
    }
}

TEST(BinaryReader, ReadsLittleEndianWordsAndRemembersShortReads)
{
    // Six bytes hold one whole word and half of another. The second read finds only 01 02 and
    // gives 0x0201, with the missing high bytes as zero.
    const unsigned char bytes[] = {0x01, 0x02, 0x03, 0x04, 0x01, 0x02};
    MemoryStream stream = MemoryStream::onBytes(bytes, sizeof bytes);
    BinaryReader reader = BinaryReader::make(stream);
    EXPECT_EQ(reader.readUInt32(), 0x04030201u);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.readUInt32(), 0x0201u);
    EXPECT_FALSE(reader.ok());
    // After the short read, further reads give zero or an empty string.
    EXPECT_EQ(reader.readUInt32(), 0u);
    EXPECT_EQ(text(reader.readString(3)), "");
    EXPECT_EQ(reader.mode(), 0u);
    reader.setMode();
    EXPECT_EQ(reader.mode(), 1u);
}

// A stream that claims endless length but holds a few bytes, as a hostile count would.
TEST(BinaryReader, StringsHoldOnlyTheBytesThatCome)
{
    MemoryStream stream = MemoryStream::onBytes("abcdef", 6);
    BinaryReader reader = BinaryReader::make(stream);
    EXPECT_EQ(text(reader.readString(0)), "");
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(text(reader.readString(2)), "ab");
    EXPECT_TRUE(reader.ok());
    // The count asked for is the largest 64-bit value. The small capacity shows that storage
    // follows the bytes received, not the count.
    const Basl::String rest = reader.readString(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(text(rest), "cdef");
    EXPECT_LT(rest.capacity(), 1024u);
    EXPECT_FALSE(reader.ok());
}

TEST(StreamPrinting, PrintsNumberTextAndCStrings)
{
    GrowableMemoryStream stream;
    printInteger(stream, -5);
    writeCString(stream, " ");
    // This is the largest unsigned 64-bit value; treated as signed it would print as -1.
    printUnsignedInteger(stream, 18446744073709551615u);
    writeCString(stream, " ");
    printFloat(stream, 1.0f);
    writeCString(stream, " [");
    // The four values cover a fraction, a negative zero that keeps its sign, an exponent form and
    // a whole number that still gets ".0".
    printFloat4(stream, 0.5f, -0.0f, 1e6f, 2.0f);
    EXPECT_TRUE(writeCString(stream, "]"));
    // A null string counts as success and adds nothing to the output.
    EXPECT_TRUE(writeCString(stream, nullptr));
    stream.newLine();
    const auto& bytes = stream.bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "-5 18446744073709551615 1.0 [0.5 -0.0 1e+06 2.0]\r\n");
}

} // namespace
