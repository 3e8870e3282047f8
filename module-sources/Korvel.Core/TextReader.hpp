#pragma once
// Reads tokens and lines from a stream one byte at a time, with one byte of look-ahead.
// A failed or empty read counts as the end.
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

class TextReader {
public:
    static TextReader make(Stream& stream) { return TextReader(stream); }

    // Skips bytes 0-32, then stores up to capacity - 1 token bytes (above 32) and a NUL; gives the
    // number stored. The byte that ends the token, or the rest of a token too long, stays unread.
    std::uint64_t readTokenInto(char* buffer, std::uint64_t capacity);
    // The same without a limit; empty at the end of the input.
    Basl::String readToken();
    // A token of at most 255 bytes, converted in the C locale; 0 when it is not a number.
    float readFloat();
    // The bytes up to a carriage return, a line feed or a carriage return with a line feed,
    // which is consumed and not part of the line.
    Basl::String readLine();

    // Calls closure(line) for every line; a final line end gives no empty last line.
    template <typename Closure>
    void linesDo(Closure&& closure)
    {
        while (peek() >= 0) {
            Basl::String line = readLine();
            closure(line);
        }
    }

private:
    explicit TextReader(Stream& stream) : stream_(&stream) { }

    // The next byte without consuming it, or -1 at the end.
    int peek();
    void consume() { lookAhead_ = -1; }

    Stream* stream_;
    std::int32_t lookAhead_ = -1;
};

} // namespace Korvel::Core
