// Reads tokens and lines from a stream one byte at a time, with one byte of look-ahead.
// A failed or empty read counts as the end.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

class TextReader {
public:
    // The longest line or unbounded token the reader collects. A longer one sets the failure
    // flag and gives its first maximumLength bytes, the rest is left unread: an endless or
    // hostile stream cannot make the reader exhaust memory.
    static constexpr std::uint64_t maximumLength = std::uint64_t{1} << 20;

    static TextReader make(Stream& stream) { return TextReader(stream); }

    // True once a line or token was longer than maximumLength.
    bool failed() const { return failed_; }

    // Skips bytes 0-32, then stores up to capacity - 1 token bytes (above 32) and a NUL; gives the
    // number stored. The byte that ends the token, or the rest of a token too long, stays unread.
    std::uint64_t readTokenInto(char* buffer, std::uint64_t capacity);
    // The same up to maximumLength bytes; empty at the end of the input.
    Basl::String readToken();
    // A token of at most 255 bytes, converted in the C locale; 0 when it is not a number.
    float readFloat();
    // The bytes up to a carriage return, a line feed or a carriage return with a line feed,
    // which is consumed and not part of the line.
    Basl::String readLine();

    // Calls closure(line) for every line; a final line end gives no empty last line. Stops,
    // without passing it on, at a line longer than maximumLength.
    template <typename Closure>
    void linesDo(Closure&& closure)
    {
        while (!failed_ && peek() >= 0) {
            Basl::String line = readLine();
            if (failed_)
                return;
            closure(line);
        }
    }

private:
    explicit TextReader(Stream& stream) : stream_(&stream) { }

    // The next byte without consuming it, or -1 at the end.
    int peek();
    void consume() { lookAhead_ = -1; }
    // Whether one more byte may be collected into a text of length bytes; sets the failure
    // flag when not.
    bool hasRoomAfter(std::uint64_t length);

    Stream* stream_;
    std::int32_t lookAhead_ = -1;
    bool failed_ = false;
};

} // namespace Korvel::Core
