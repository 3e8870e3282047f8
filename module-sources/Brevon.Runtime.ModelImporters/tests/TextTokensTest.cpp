// Tokens and numbers of OBJ and MTL lines, and the line reader under them.
#include "Brevon.Runtime.ModelImporters/Obj/TextTokens.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/LineReader.hpp"

#include "Korvel.Core/CLocale.hpp"
#include "Korvel.Core/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Brevon::Runtime;

TEST(TextTokens, NumbersReadAsTheCLibraryReadsThem)
{
    const char* const texts[] = {
        "0",
        "1",
        "-1",
        "+1",
        "1.5",
        "-0.25",
        ".5",
        "-.5",
        "+.5",
        "5.",
        "1e3",
        "1E-3",
        "1.5e+3",
        "2e",
        "1e+",
        "12abc",
        "0x1p3",
        "-0x10",
        "0X1.8p1",
        "inf",
        "-infinity",
        "nan",
        "NaN",
        "+-1",
        "-+1",
        "--1",
        "+",
        "-",
        ".",
        "e5",
        "abc",
        "1e400",
        "-1e400",
        "1e-50",
        "1.17549435e-38",
        "3.4028235e38",
        "0.1000000000000000055511",
        "16777217",
        "1.00000005960464477539062500000001",
        "000123.5",
        "1e0000000000000000000001",
    };
    for (const char* text : texts) {
        // The C locale is passed explicitly, so the expected values use a point as decimal
        // separator whatever locale the process has set.
        const float expected = strtof_l(text, nullptr, Korvel::Core::cLocale());
        TextTokens tokens(text, std::strlen(text));
        // Both ways to a number must agree with the library: the direct parse and the one through
        // a token. No text contains a blank, so each is a single token.
        for (const float read : {parseFloatPrefix(text, std::strlen(text)), tokens.nextFloat()}) {
            // Comparing bytes tells 0 from -0, which == would not. NaNs may differ in their bits,
            // so two of them count as equal.
            EXPECT_TRUE(std::memcmp(&read, &expected, sizeof read) == 0 || (std::isnan(read) && std::isnan(expected)))
                << text << ": " << read << " instead of " << expected;
        }
    }
}

TEST(TextTokens, TokensAreRunsAboveBlankAndNumbersTakeAtMost255Bytes)
{
    // The number has 300 bytes. nextFloat takes the first 255, a 1 and 254 zeros, which is beyond
    // the range of a float and reads as infinity; 45 zeros are left over for the next token.
    const std::string longNumber = "1" + std::string(299, '0');
    // The byte 1 separates tokens like a blank, while bytes above 127 belong to a token. The
    // literal is split after \x01 because the following "a" would otherwise be read as part of the
    // hex escape.
    const std::string line = " \t v\x01"
                             "a\xc3\xa9 " +
                             longNumber + " 7";
    TextTokens tokens(line.data(), line.size());
    EXPECT_EQ(tokens.next().view(), "v");
    EXPECT_EQ(tokens.next().view(), "a\xc3\xa9");
    EXPECT_EQ(tokens.nextFloat(), std::strtof(longNumber.substr(0, 255).c_str(), nullptr));
    // The rest of the long token is the next one.
    EXPECT_EQ(tokens.next().view(), std::string(45, '0'));
    EXPECT_EQ(tokens.nextFloat(), 7.0f);
    // With no token left, a number reads as 0 and a token as empty, so reading past the end of a
    // line is allowed.
    EXPECT_EQ(tokens.nextFloat(), 0.0f);
    EXPECT_TRUE(tokens.atEnd());
    EXPECT_TRUE(tokens.next().isEmpty());
}

std::vector<std::string> linesOf(const std::string& text)
{
    Korvel::Core::MemoryStream stream =
        Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(text.data()), text.size());
    LineReader reader(stream);
    std::vector<std::string> lines;
    reader.linesDo([&](const char* bytes, std::uint64_t length) { lines.emplace_back(bytes, length); });
    // A failure becomes a last entry in the list, so one comparison checks both the lines
    // delivered before it and where reading stopped.
    if (reader.failed())
        lines.push_back("<failed at line " + std::to_string(reader.stoppedAtLine()) + ">");
    return lines;
}

TEST(LineReader, LinesEndAtEitherByteOrThePair)
{
    EXPECT_EQ(linesOf("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The first \r ends "a", the pair \r\n ends an empty line and the last \n another one. Nothing
    // follows the final line end, so no fourth line appears.
    EXPECT_EQ(linesOf("a\r\r\n\n"), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(linesOf(""), std::vector<std::string>{});
    EXPECT_EQ(linesOf("\n"), std::vector<std::string>{""});

    // Lines across the reader's blocks, a pair split between two of them, and a line that
    // is too long.
    const std::string block(1 << 20, 'x');
    // The line has 1048575 bytes, so its \r is the last byte of the first 1048576 and the \n the
    // first byte after them; the pair must still count as one line end.
    EXPECT_EQ(linesOf(block.substr(1) + "\r\nz"), (std::vector<std::string>{block.substr(1), "z"}));
    // A line of exactly 1048576 bytes is still delivered; the next case adds one byte, and neither
    // that line nor "cd" after it arrives.
    EXPECT_EQ(linesOf("ab\n" + block + "\ncd"), (std::vector<std::string>{"ab", block, "cd"}));
    EXPECT_EQ(linesOf("ab\n" + block + "y\ncd"), (std::vector<std::string>{"ab", "<failed at line 2>"}));
    EXPECT_EQ(linesOf("a\r\n\r\n" + block + "yz"), (std::vector<std::string>{"a", "", "<failed at line 3>"}));
}

} // namespace
