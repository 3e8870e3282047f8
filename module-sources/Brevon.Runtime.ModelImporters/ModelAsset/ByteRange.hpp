// Overflow-safe tests of byte ranges taken from files: an offset, a count of elements and a
// stride all come from the data and may be anything.
#pragma once

#include <cstdint>

namespace Brevon::Runtime {

// Whether count elements of elementSize bytes, the first at offset and each following one
// stride bytes further, all end within available bytes. count 0 always fits.
inline bool elementsFit(
    std::uint64_t offset, std::uint64_t count, std::uint64_t stride, std::uint64_t elementSize, std::uint64_t available)
{
    if (count == 0)
        return true;
    std::uint64_t span;
    std::uint64_t end;
    return !__builtin_mul_overflow(count - 1, stride, &span) && !__builtin_add_overflow(span, elementSize, &end) &&
           !__builtin_add_overflow(end, offset, &end) && end <= available;
}

// Whether length bytes from offset end within available bytes.
inline bool rangeFits(std::uint64_t offset, std::uint64_t length, std::uint64_t available)
{
    return offset <= available && length <= available - offset;
}

} // namespace Brevon::Runtime
