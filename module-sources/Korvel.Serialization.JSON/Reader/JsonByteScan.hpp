// The tokenizer's searches over bytes in memory: blanks to skip and the end of a string's plain
// run, sixteen bytes at a time where the processor has SSE2 (every x86-64 has), and runs of
// decimal digits, eight at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Korvel::Serialization::JSON {

// The first byte from position on that is above 32, or end.
[[gnu::always_inline]] inline const char* skipJsonBlanks(const char* position, const char* end)
{
    // Between tokens there is mostly no blank or one; indentation comes in runs.
    if (position == end || static_cast<unsigned char>(*position) > 32) {
        return position;
    }
    // One blank, as after a colon or a comma on one line.
    if (end - position >= 2 && static_cast<unsigned char>(position[1]) > 32) {
        return position + 1;
    }
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi8(32);
    while (end - position >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position));
        // A byte is at most 32 exactly when the unsigned minimum with 32 leaves it unchanged.
        const unsigned blanks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, blank), bytes)));
        if (blanks != 0xffff) {
            return position + __builtin_ctz(~blanks);
        }
        position += 16;
    }
#endif
    while (position != end && static_cast<unsigned char>(*position) <= 32) {
        ++position;
    }
    return position;
}

// The first quote or backslash from position on, or end.
inline const char* findJsonStringStop(const char* position, const char* end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (end - position >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(position));
        const unsigned stops = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash))));
        if (stops != 0) {
            return position + __builtin_ctz(stops);
        }
        position += 16;
    }
#endif
    while (position != end && *position != '"' && *position != '\\') {
        ++position;
    }
    return position;
}

// The value of eight decimal digits, given as their values 0..9 in the bytes of a word, the
// first digit in the lowest byte: neighbours are paired into 0..99, then the four pairs are
// weighted by two multiplications, which leave the sum in the upper half of the word.
inline std::uint64_t eightJsonDigitsValue(std::uint64_t digitValues)
{
    const std::uint64_t pairs = digitValues * 10 + (digitValues >> 8);
    constexpr std::uint64_t everyFourthByte = 0x000000ff000000ff;
    constexpr std::uint64_t firstAndThirdWeights = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t secondAndFourthWeights = 1 + (std::uint64_t{10000} << 32);
    return ((pairs & everyFourthByte) * firstAndThirdWeights +
               ((pairs >> 16) & everyFourthByte) * secondAndFourthWeights) >>
           32;
}

// Reads the run of decimal digits at position and answers the position after it. value becomes
// value * 10^digits + the digits' value while that stays below 10^19, and saturates at
// 2^64 - 1 from there on, so that a run of up to 19 digits (from value 0) reads exactly and a
// longer one reads as at least 10^19. Eight bytes are looked at together where eight remain:
// their digit prefix is converted at once, without a branch per digit.
inline const char* readJsonDigits(const char* position, const char* end, std::uint64_t& value)
{
    static constexpr std::uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    // value below 10^(19 - n) may take n more digits.
    static constexpr std::uint64_t limits[] = {10000000000000000000u, 1000000000000000000, 100000000000000000,
        10000000000000000, 1000000000000000, 100000000000000, 10000000000000, 1000000000000, 100000000000};
    constexpr std::uint64_t saturated = ~std::uint64_t{0};
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (end - position >= 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, position, sizeof bytes);
        const std::uint64_t digitValues = bytes - 0x3030303030303030;
        // The high half of a byte is set where it was below "0" (after a borrow, or wrapped) or
        // above "9" (at least 16, or 10..15 plus 6): the lowest such byte ends the run.
        const std::uint64_t notDigits = (digitValues | (digitValues + 0x0606060606060606)) & 0xf0f0f0f0f0f0f0f0;
        const unsigned count = notDigits == 0 ? 8 : static_cast<unsigned>(__builtin_ctzll(notDigits)) / 8;
        if (count == 0) {
            return position;
        }
        // Shifted up, the digits are preceded by zero digits in the lower bytes.
        const std::uint64_t part = eightJsonDigitsValue(digitValues << (64 - 8 * count));
        value = value < limits[count] ? value * powersOfTen[count] + part : saturated;
        position += count;
        if (count != 8) {
            return position;
        }
    }
#endif
    while (position != end && static_cast<unsigned char>(*position - '0') <= 9) {
        value = value < limits[1] ? value * 10 + static_cast<unsigned char>(*position - '0') : saturated;
        ++position;
    }
    return position;
}

} // namespace Korvel::Serialization::JSON
