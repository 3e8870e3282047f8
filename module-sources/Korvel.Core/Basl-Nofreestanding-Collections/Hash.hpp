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
    std::uint64_t h = 0;
    for (std::uint64_t i = 0; i < length; ++i)
        h = (h + static_cast<unsigned char>(bytes[i])) * 1664525u;
    return h;
}

} // namespace Basl
