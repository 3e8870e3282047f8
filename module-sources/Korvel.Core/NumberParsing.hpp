// Integer and floating-point parsing for text formats. Parsing never fails: text that does not
// start with a number gives 0. Integers saturate at 2^64 - 1; the C locale is always used.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"

#include <cstdint>

namespace Korvel::Core {

// Leading "+" signs are skipped; "0x"/"0X" selects hexadecimal, a leading "0" octal.
std::uint64_t parseUnsignedInteger(const char* bytes, std::uint64_t length);
inline std::uint64_t parseUnsignedInteger(Basl::ByteSlice slice)
{
    return parseUnsignedInteger(slice.bytes, slice.length);
}
// A leading "-" negates (two's complement) the unsigned value of the rest.
std::int64_t parseInteger(const char* bytes, std::uint64_t length);
// strtod on the bytes, read no further than length.
double parseDouble(const char* bytes, std::uint64_t length);

} // namespace Korvel::Core
