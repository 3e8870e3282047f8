// The tokens of one line of an OBJ or MTL file, read in place: runs of bytes above 32, and
// numbers read as TextReader reads them (at most 255 bytes of a token, the rest of a longer
// one becoming the next token; 0 for a missing or non-numeric token).
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class TextTokens {
public:
    TextTokens(const char* bytes, std::uint64_t length) : cursor_(bytes), end_(bytes + length) { }

    // The next token; empty at the end of the line.
    Basl::ByteSlice next() { return take(static_cast<std::uint64_t>(-1)); }

    // The next token of at most 255 bytes converted as the C library's single-precision
    // conversion in the C locale converts it; 0 when there is none or it is not a number.
    float nextFloat();

    bool atEnd()
    {
        skipBlanks();
        return cursor_ == end_;
    }

private:
    static bool isTokenByte(char byte) { return static_cast<unsigned char>(byte) > 32; }

    void skipBlanks()
    {
        while (cursor_ < end_ && !isTokenByte(*cursor_))
            ++cursor_;
    }

    Basl::ByteSlice take(std::uint64_t maximum)
    {
        skipBlanks();
        const char* start = cursor_;
        while (cursor_ < end_ && isTokenByte(*cursor_) && static_cast<std::uint64_t>(cursor_ - start) < maximum)
            ++cursor_;
        return {start, static_cast<std::uint64_t>(cursor_ - start)};
    }

    const char* cursor_;
    const char* end_;
};

// The bytes as the C library's single-precision conversion in the C locale reads their longest
// numeric prefix; 0 when there is none.
float parseFloatPrefix(const char* bytes, std::uint64_t length);

} // namespace Brevon::Runtime
