#include "Korvel.Core/NumberFormatting.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Korvel::Core {
namespace {

void addDigits(NumberScratch& scratch, std::uint64_t magnitude)
{
    char digits[32];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0)
        scratch.add(digits[--count]);
}

// The fixed texts of the special values go in whole or not at all.
void addWhole(NumberScratch& scratch, const char* text)
{
    const std::uint64_t length = std::strlen(text);
    if (scratch.length + length > NumberScratch::capacity - 1)
        return;
    for (std::uint64_t i = 0; i < length; ++i)
        scratch.add(text[i]);
}

} // namespace

void formatInteger(NumberScratch& scratch, std::int64_t value)
{
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        scratch.add('-');
        magnitude = 0 - magnitude; // the smallest value has no positive counterpart as int64
    }
    addDigits(scratch, magnitude);
}

void formatUnsignedInteger(NumberScratch& scratch, std::uint64_t value)
{
    addDigits(scratch, value);
}

void formatFloat(NumberScratch& scratch, float value)
{
    if (value == 0.0f) {
        addWhole(scratch, std::signbit(value) ? "-0.0" : "0.0");
        return;
    }
    if (std::isnan(value)) {
        addWhole(scratch, "nan");
        return;
    }
    if (std::isinf(value)) {
        addWhole(scratch, value < 0 ? "-inf" : "inf");
        return;
    }
    // "%g" is "general" with six significant digits; to_chars gives it without a locale.
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 6);
    const std::size_t length = static_cast<std::size_t>(result.ptr - text);
    bool looksIntegral = true;
    for (std::size_t i = 0; i < length; ++i) {
        scratch.add(text[i]);
        if (text[i] == '.' || text[i] == 'e')
            looksIntegral = false;
    }
    if (looksIntegral) {
        scratch.add('.');
        scratch.add('0');
    }
}

} // namespace Korvel::Core
