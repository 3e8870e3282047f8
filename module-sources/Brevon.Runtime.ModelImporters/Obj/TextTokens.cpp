#include "Brevon.Runtime.ModelImporters/Obj/TextTokens.hpp"

#include "Korvel.Core/CLocale.hpp"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace Brevon::Runtime {
namespace {

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The exact fast form: a token [sign]digits[.digits] whose digits make an integer m of at most
// 2^24 and whose fraction has at most 10 digits. m and the power of ten are then exact floats
// and one division rounds correctly, as the library's conversion does. The token ends at a byte
// of 32 or below or at end; gives where it ended, or null for any other form.
const char* readShortDecimal(const char* p, const char* end, float& value)
{
    static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    std::uint64_t digits = 0;
    std::uint64_t fractionDigits = 0;
    bool point = false;
    for (; p<end&& static_cast<unsigned char>(*p)> 32; ++p) {
        if (isDigit(*p)) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            fractionDigits += point ? 1 : 0;
            if (++digits > 16)
                return nullptr;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            return nullptr;
        }
    }
    if (digits == 0 || mantissa > (std::uint64_t{1} << 24) || fractionDigits > 10)
        return nullptr;
    const float magnitude = static_cast<float>(mantissa) / powersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return p;
}

} // namespace

float TextTokens::nextFloat()
{
    // The common short decimal is read while its token is scanned; other tokens go the general way.
    skipBlanks();
    float value = 0.0f;
    if (const char* after = readShortDecimal(cursor_, end_, value)) {
        cursor_ = after;
        return value;
    }
    const Basl::ByteSlice token = take(255);
    return parseFloatPrefix(token.bytes, token.length);
}

float parseFloatPrefix(const char* bytes, std::uint64_t length)
{
    const char* const end = bytes + length;
    // The decimal forms go through the fast correctly rounded conversion, which agrees with the
    // C library's; a plus sign, hexadecimal, words and numbers out of range go to the library.
    const char* start = bytes < end && *bytes == '+' ? bytes + 1 : bytes;
    const char* digits = start < end && *start == '-' && start == bytes ? start + 1 : start;
    const bool decimal = digits < end && (isDigit(*digits) || *digits == '.') &&
                         !(*digits == '0' && digits + 1 < end && (digits[1] == 'x' || digits[1] == 'X'));
    if (decimal) {
        float value = 0.0f;
        if (readShortDecimal(bytes, end, value) == end)
            return value;
        const std::from_chars_result result = std::from_chars(start, end, value, std::chars_format::general);
        if (result.ec == std::errc())
            return value;
        if (result.ec == std::errc::invalid_argument)
            return 0.0f;
    }
    char text[256];
    const std::uint64_t copied = length < sizeof text ? length : sizeof text - 1;
    std::memcpy(text, bytes, copied);
    text[copied] = 0;
    return strtof_l(text, nullptr, Korvel::Core::cLocale());
}

} // namespace Brevon::Runtime
