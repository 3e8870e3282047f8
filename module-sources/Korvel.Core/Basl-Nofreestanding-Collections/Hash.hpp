// The hash functions behind the hash tables and cache keys. Their values are fixed: stored
// tables and tests depend on them.
#pragma once

#include <cstdint>
#include <cstring>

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

// stringHash modulo 16, the slot in a table of 16, without its chain of multiplications. As
// 1664525^4 is 1 modulo 16, a byte's part in it depends only on the byte's low four bits and on
// its distance from the end modulo 4: in every run of four counted from the end (the first run
// short, as if zeros stood before it), the bytes weigh 1, 5, 9 and 13. The low halves of the
// runs' bytes are summed side by side, then weighed once.
inline std::uint64_t stringHashModulo16(const char* bytes, std::uint64_t length)
{
    // Sums of the low halves stay within their byte for up to 17 runs.
    if (length > 64)
        return stringHash(bytes, length) & 15;
    auto word = [bytes](std::uint64_t at) {
        std::uint32_t value;
        std::memcpy(&value, bytes + at, sizeof value);
        return value;
    };
    const std::uint64_t shortRun = length & 3;
    std::uint32_t first = 0;
    if (length >= 4) {
        // The short run's bytes moved up to the end of a run of four.
        first = static_cast<std::uint32_t>(std::uint64_t{word(0)} << (32 - 8 * shortRun));
    } else {
        for (std::uint64_t i = 0; i < length; ++i)
            first |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (4 - length + i));
    }
    constexpr std::uint32_t lowHalves = 0x0f0f0f0f;
    std::uint32_t sums = first & lowHalves;
    for (std::uint64_t at = shortRun; at < length; at += 4)
        sums += word(at) & lowHalves;
    const std::uint32_t weighed =
        (sums & 0xff) + 5 * ((sums >> 8) & 0xff) + 9 * ((sums >> 16) & 0xff) + 13 * (sums >> 24);
    return weighed & 15;
}

} // namespace Basl
