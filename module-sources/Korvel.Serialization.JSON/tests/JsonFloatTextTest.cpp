#include "Korvel.Serialization.JSON/Reader/JsonFloatText.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

using Korvel::Serialization::JSON::jsonFloatFromText;

// Bit for bit, so that signed zeros and every rounding difference count: the conversion of the
// text, and the value the buffer reader gives, which converts short floats while it scans them.
void expectSameAsCoreConversion(const std::string& text)
{
    const double expected = Korvel::Core::parseDouble(text.data(), text.size());
    const double actual = jsonFloatFromText(text.data(), text.size());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
    const double read =
        Korvel::Serialization::JSON::parseJsonFromBuffer(Basl::String::fromBytes(text.data(), text.size())).asFloat64();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << "read: " << text;
}

TEST(JsonFloatText, EdgeCasesReadAsTheCoreConversion)
{
    for (const char* text : {
             "0.0",
             "-0.0",
             "+0.0",
             "0e0",
             "-0e-0",
             "1.5E+3",
             "+2.0",
             "12.5e-1",
             // Round to nearest even at and around halfway points.
             "9007199254740993.0",
             "9007199254740993.0000000000000000001",
             "9007199254740995.0",
             "0.1",
             "0.2",
             "0.3",
             // Around the limits of the exact short conversion: 2^53 and ten to the 22nd.
             "9007199254740992.0",
             "9007199254740993e0",
             "4503599627370497.5",
             "1e22",
             "1e23",
             "1.5e-22",
             "15e-23",
             "0.0000000000000000000001",
             "0.00000000000000000000001",
             "1.7976931348623157e308",
             "1.7976931348623158e308",
             "1.7976931348623159e308",
             "2.2250738585072011e-308",
             "2.2250738585072012e-308",
             "4.9406564584124654e-324",
             "2.4703282292062327e-324",
             "2.4703282292062328e-324",
             // Out of range: infinity, zero and denormals come from the core conversion.
             "1e309",
             "-1e999",
             "1e-400",
             "-1e-400",
             "3e-320",
             "1e99999999999999999999",
             "1e-99999999999999999999",
             // Long mantissas beyond the fast cases.
             "3.14159265358979323846264338327950288419716939937510582097494459",
             "0.000000000000000000000000000000000000000000000000000000000000000000001",
             "123456789012345678901234567890e-20",
             "2."
             "470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181808179961898982"
             "823477228588654633283551779698981993873980053909390631503565951557022639229085839244910518443593180284993"
             "653615250031937045767824921936562366986365848075700158576926990370631192827955855133292783433840935197801"
             "553124659726357957462276646527282722005637400648549997709659947045402082816622623785739345073633900796776"
             "19305775067483631e-324",
         }) {
        expectSameAsCoreConversion(text);
    }
}

// Random texts of the shapes the tokenizer gives: sign, digits, fraction, exponent.
TEST(JsonFloatText, RandomTextsReadAsTheCoreConversion)
{
    std::mt19937_64 random(20261231);
    auto below = [&](std::uint64_t n) { return static_cast<int>(random() % n); };
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + below(10));
        }
        return text;
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text = below(4) == 0 ? "-" : below(8) == 0 ? "+" : "";
        const std::string integer = digits(1 + below(below(4) == 0 ? 30 : 8));
        text += integer.size() > 1 && integer[0] == '0' ? "1" + integer.substr(1) : integer;
        const bool fraction = below(4) != 0;
        if (fraction) {
            text += "." + digits(1 + below(below(4) == 0 ? 40 : 10));
        }
        if (!fraction || below(3) == 0) {
            text += below(2) == 0 ? "e" : "E";
            text += below(3) == 0 ? "-" : below(3) == 0 ? "+" : "";
            text += std::to_string(below(2) == 0 ? below(30) : below(700));
        }
        expectSameAsCoreConversion(text);
    }
}

} // namespace
