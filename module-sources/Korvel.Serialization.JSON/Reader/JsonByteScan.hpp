// The tokenizer's searches over bytes in memory: blanks to skip and the end of a string's plain
// run, sixteen bytes at a time where the processor has SSE2 (every x86-64 has).
#pragma once

#include <cstddef>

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

} // namespace Korvel::Serialization::JSON
