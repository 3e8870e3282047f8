// The hash functions behind the hash tables and cache keys. Their values are fixed: stored
// tables and tests depend on them.
#pragma once

#include <cstdint>

namespace Basl {

constexpr std::uint64_t hashMix64(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

constexpr std::uint32_t hashMix32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

constexpr std::uint32_t hashBoolean(bool value)
{
    return hashMix32(value ? 1u : 0u);
}

// h := (h + byte) * 1664525 for each byte, modulo 2^64; the empty text hashes to 0.
constexpr std::uint64_t stringHash(const char* bytes, std::uint64_t length)
{
    // Four steps at once are h * m^4 + b0 * m^4 + b1 * m^3 + b2 * m^2 + b3 * m: the same value,
    // with multiplications that do not wait for each other.
    constexpr std::uint64_t m1 = 1664525u;
    constexpr std::uint64_t m2 = m1 * m1;
    constexpr std::uint64_t m3 = m2 * m1;
    constexpr std::uint64_t m4 = m3 * m1;
    auto byte = [bytes](std::uint64_t i) -> std::uint64_t { return static_cast<unsigned char>(bytes[i]); };
    std::uint64_t h = 0;
    std::uint64_t i = 0;
    for (; i + 4 <= length; i += 4)
        h = (h + byte(i)) * m4 + byte(i + 1) * m3 + byte(i + 2) * m2 + byte(i + 3) * m1;
    for (; i < length; ++i)
        h = (h + byte(i)) * m1;
    return h;
}

} // namespace Basl
