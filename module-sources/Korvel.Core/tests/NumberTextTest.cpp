/*
 * Checks the conversion between numbers and text in both directions and that neither follows the
 * process locale. Formatting appends to a scratch buffer of fixed size, so a case that wants a
 * single number starts with a new one. Parsing works on a pointer and a length, takes the longest
 * usable start of the text and gives zero where there is none. The locale test changes state of
 * the whole process and has to put it back before it checks its results.
 */
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/NumberFormatting.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Core/TextReader.hpp"

#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace Korvel::Core;

std::string formatted(float value)
{
    NumberScratch scratch;
    formatFloat(scratch, value);
    // Copies the text while scratch still exists.
    return std::string(scratch.text());
}

TEST(NumberFormatting, IntegersIncludingExtremes)
{
    // The minimum is the delicate value: its magnitude, 9223372036854775808, does not fit in
    // std::int64_t, so simply negating it would overflow.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-7, "-7"},
        {1234567890, "1234567890"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    };
    for (const auto& c : cases) {
        NumberScratch scratch;
        formatInteger(scratch, c.value);
        EXPECT_EQ(scratch.text(), c.text) << c.value;
    }
    NumberScratch scratch;
    formatUnsignedInteger(scratch, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(scratch.text(), "18446744073709551615");
}

TEST(NumberFormatting, FloatsUseShortGeneralFormWithPointZero)
{
    // The text has up to six significant digits, as with printf's %g, so 3.14159274 becomes
    // "3.14159". ".0" is added where it would otherwise look like an integer: 100000 gives
    // "100000.0", while 1000000 switches to "1e+06" and stays as it is. Zero keeps its minus sign;
    // NaN loses it.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1.0"},
        {0.5f, "0.5"},
        {2.5f, "2.5"},
        {100000.0f, "100000.0"},
        {1000000.0f, "1e+06"},
        {0.00001f, "1e-05"},
        {1e20f, "1e+20"},
        {3.14159274f, "3.14159"},
        {-42.0f, "-42.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {-std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted(c.value), c.text) << c.text;
}

TEST(NumberFormatting, AppendsAndDropsTextBeyondTheScratch)
{
    NumberScratch scratch;
    formatInteger(scratch, 12);
    formatFloat(scratch, 2.5f);
    EXPECT_EQ(scratch.text(), "122.5");

    NumberScratch full;
    // Leaves three free bytes of 513. "-0.0" needs four and is dropped whole, whereas an integer
    // is cut: 123456 leaves "123".
    for (int i = 0; i < 510; ++i)
        full.add('x');
    formatFloat(full, -0.0f); // four bytes do not fit in whole: nothing is added
    EXPECT_EQ(full.length, 510u);
    formatInteger(full, 123456);
    EXPECT_EQ(full.length, NumberScratch::capacity);
    EXPECT_EQ(full.text().substr(510), "123");
}

TEST(NumberParsing, UnsignedAndSignedIntegers)
{
    // A leading 0x means hexadecimal and a leading 0 octal, so "017" is 8 + 7 = 15 and "08" stops
    // after the zero.
    const struct {
        std::string_view text;
        std::uint64_t unsignedValue;
        // The signed result is the unsigned one reinterpreted, negated after a leading minus.
        // Overflow stops at the largest unsigned value, which reads as -1, and as 1 with the
        // minus. The minus must come first: "-+7" gives -7 but "+-7" gives 0.
        std::int64_t signedValue;
    } cases[] = {
        {"", 0, 0},
        {"0", 0, 0},
        {"42", 42, 42},
        {"+42abc", 42, 42},
        {"+++", 0, 0},
        {"0x1F", 31, 31},
        {"0X1f", 31, 31},
        {"0x", 0, 0},
        {"017", 15, 15},
        {"08", 0, 0},
        {"x12", 0, 0},
        {"-12", 0, -12},
        {"-+7", 0, -7},
        {"+-7", 0, 0},
        {"-9223372036854775808", 0, std::numeric_limits<std::int64_t>::min()},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max(), -1},
        {"99999999999999999999", std::numeric_limits<std::uint64_t>::max(), -1},
        {"0xffffffffffffffffff", std::numeric_limits<std::uint64_t>::max(), -1},
        {"-99999999999999999999", 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseUnsignedInteger(c.text.data(), c.text.size()), c.unsignedValue) << c.text;
        EXPECT_EQ(parseInteger(c.text.data(), c.text.size()), c.signedValue) << c.text;
    }
}

TEST(NumberParsing, IntegersStopAtTheGivenLength)
{
    const char text[] = "12345";
    EXPECT_EQ(parseUnsignedInteger(text, 3), 123u);
    // The sign counts towards the length, so two bytes are "-1".
    EXPECT_EQ(parseInteger("-12345", 2), -1);
}

TEST(NumberParsing, DoublesReadOnlyTheGivenBytes)
{
    const char text[] = "2.5e3999";
    // Five bytes are "2.5e3", or 2500. Reading on into the nines would give an exponent no double
    // can hold.
    EXPECT_EQ(parseDouble(text, 5), 2500.0);
    EXPECT_EQ(parseDouble("  -0.125x", 9), -0.125);
    EXPECT_EQ(parseDouble("abc", 3), 0.0);
    EXPECT_EQ(parseDouble("", 0), 0.0);
    const char withNul[] = {'7', '.', '5', 0, '9'};
    EXPECT_EQ(parseDouble(withNul, sizeof withNul), 7.5);
    // 303 characters, to show that long text is not cut short. The final .5 is far below the
    // precision of a double near 1e300.
    const std::string longText = "1" + std::string(300, '0') + ".5";
    EXPECT_EQ(parseDouble(longText.data(), longText.size()), 1e300);
}

// Switches the process to a locale with a decimal comma: an installed one, else one built with
// localedef into a temporary folder. False when neither is possible.
bool switchToDecimalCommaLocale(const KorvelTest::TemporaryFolder& folder)
{
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        // A locale is accepted only if its decimal point really is a comma, as the test would
        // prove nothing otherwise.
        if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',')
            return true;
    }
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    ::setenv("LOCPATH", folder.path().c_str(), 1);
    // glibc looks in LOCPATH for a folder with the locale's name, so this name must match the one
    // built above.
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
    ::unsetenv("LOCPATH");
    return switched;
}

TEST(NumberText, IgnoresTheProcessLocale)
{
    KorvelTest::TemporaryFolder folder;
    // Asks for the current locale without changing it. The copy matters because later setlocale()
    // calls may overwrite the returned string.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!switchToDecimalCommaLocale(folder))
        GTEST_SKIP() << "no locale with a decimal comma can be made";
    // A conversion that followed the locale would stop at the point and read 2 instead of 2.5.
    const std::string input = "2.5 0.25";
    MemoryStream stream = MemoryStream::onBytes(input.data(), input.size());
    TextReader reader = TextReader::make(stream);
    const float first = reader.readFloat();
    const float second = reader.readFloat();
    // The results are only collected here and checked once the old locale is back.
    const std::string formatted25 = formatted(2.5f);
    const double parsed = parseDouble("2.5", 3);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(formatted25, "2.5");
    EXPECT_EQ(parsed, 2.5);
    EXPECT_EQ(first, 2.5f);
    EXPECT_EQ(second, 0.25f);
}

} // namespace
