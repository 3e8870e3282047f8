/*
 * Parses numbers from byte ranges that need no terminator. Integers pass from sign handling to
 * base selection and then to parseDigits, which stops at the first byte that is not a digit of the
 * base. Doubles go to strtod_l with a fixed locale.
 */
#include "Korvel.Core/NumberParsing.hpp"

#include "Korvel.Core/CLocale.hpp"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace Korvel::Core {
namespace {

int digitValue(char byte, unsigned base)
{
    int value = -1;
    if (byte >= '0' && byte <= '9')
        value = byte - '0';
    else if (byte >= 'a' && byte <= 'f')
        value = byte - 'a' + 10;
    else if (byte >= 'A' && byte <= 'F')
        value = byte - 'A' + 10;
    // A digit too large for the base counts as no digit: '8' in base 8 and 'f' in base 10 both
    // give -1.
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

std::uint64_t parseDigits(const char* bytes, std::uint64_t length, unsigned base)
{
    constexpr std::uint64_t maximum = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < length; ++i) {
        const int digit = digitValue(bytes[i], base);
        if (digit < 0)
            break;
        // Tests before multiplying, so the product cannot wrap. In base 10, 1844674407370955161
        // followed by 5 gives exactly 2^64 - 1, while followed by 6 it saturates. Once at the
        // maximum, further digits leave it there.
        if (value > (maximum - static_cast<std::uint64_t>(digit)) / base)
            value = maximum;
        else if (value != maximum)
            value = value * base + static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace

std::uint64_t parseUnsignedInteger(const char* bytes, std::uint64_t length)
{
    while (length > 0 && bytes[0] == '+') {
        ++bytes;
        --length;
    }
    if (length == 0)
        return 0;
    // Needs a byte after the x: a bare "0x" falls to the octal case, which stops at the x and
    // gives 0.
    if (length >= 3 && bytes[0] == '0' && (bytes[1] == 'x' || bytes[1] == 'X'))
        return parseDigits(bytes + 2, length - 2, 16);
    // "017" gives 15, and "09" gives 0 because 9 ends the octal digits.
    if (length >= 2 && bytes[0] == '0')
        return parseDigits(bytes, length, 8);
    return parseDigits(bytes, length, 10);
}

std::int64_t parseInteger(const char* bytes, std::uint64_t length)
{
    if (length == 0)
        return 0;
    // For "-5" the unsigned 0 - 5 wraps to 2^64 - 5, which converts to -5. A second "-" is no
    // digit, so "--5" gives 0.
    if (bytes[0] == '-')
        return static_cast<std::int64_t>(0 - parseUnsignedInteger(bytes + 1, length - 1));
    return static_cast<std::int64_t>(parseUnsignedInteger(bytes, length));
}

double parseDouble(const char* bytes, std::uint64_t length)
{
    if (length == 0)
        return 0.0;
    // strtod reads up to a NUL: bytes that hold one can be read in place, others need a terminated copy.
    if (std::memchr(bytes, 0, length) != nullptr)
        return strtod_l(bytes, nullptr, cLocale());
    char local[128];
    std::unique_ptr<char[]> heap;
    char* copy = local;
    // The terminator takes one byte, so up to 127 bytes fit in local and 128 or more go to the
    // heap.
    if (length >= sizeof local) {
        heap.reset(new char[length + 1]);
        copy = heap.get();
    }
    std::memcpy(copy, bytes, length);
    copy[length] = 0;
    return strtod_l(copy, nullptr, cLocale());
}

} // namespace Korvel::Core
