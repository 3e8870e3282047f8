// The pieces that the description records fold into their hashes. Cache keys depend on these
// exact values.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <bit>
#include <cstdint>

namespace Korvel::Graphics::Driver {

// Running multiplier of the sequence hashes.
inline constexpr std::uint64_t hashSequenceMultiplier = 1664525u;

// By owner: hashMix64 of the control block address, 0 for an empty pointer.
template <class T>
std::uint64_t pointerHash(const Core::SharedPointer<T>& pointer)
{
    return Core::sharedHash(pointer);
}

// The float's bit pattern, so 0.0 and -0.0 hash apart.
inline std::uint64_t floatBitsHash(float value)
{
    return Basl::hashMix32(std::bit_cast<std::uint32_t>(value));
}

// Equal unless one is ordered below the other: a NaN on either side compares equal.
constexpr bool unorderedFloatEquals(float a, float b)
{
    return !(a < b) && !(b < a);
}

} // namespace Korvel::Graphics::Driver
