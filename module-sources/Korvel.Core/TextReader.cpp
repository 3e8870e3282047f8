/*
 * Splits a byte stream into tokens and lines by looking at a byte with peek and accepting it with
 * consume. The look-ahead byte belongs to the reader, so token and line reads can be mixed without
 * losing the byte that ended the previous one. The collecting reads ask hasRoomAfter before each
 * byte, which sets the lasting failure flag at the limit.
 */
#include "Korvel.Core/TextReader.hpp"

#include "Korvel.Core/CLocale.hpp"

#include <cstdlib>

namespace Korvel::Core {
namespace {

bool isTokenByte(int byte)
{
    // The end value -1 fails this test too, so token loops stop at the end of input without a
    // separate check.
    return byte > 32;
}

bool isLineEnd(int byte)
{
    return byte == '\r' || byte == '\n';
}

// A String whose capacity equals its length, as readers hand them out.
Basl::String exactCopy(const Basl::String& collected)
{
    return Basl::String::fromBytes(collected.data(), collected.size());
}

} // namespace

int TextReader::peek()
{
    // -1 stands for both "nothing held" and "end", so each peek at the end asks the stream again.
    // Reading into an unsigned char keeps byte 255 distinct from -1.
    if (lookAhead_ < 0) {
        unsigned char byte;
        if (stream_->read(&byte, 1) == 1)
            lookAhead_ = byte;
    }
    return lookAhead_;
}

bool TextReader::hasRoomAfter(std::uint64_t length)
{
    if (length < maximumLength)
        return true;
    failed_ = true;
    return false;
}

std::uint64_t TextReader::readTokenInto(char* buffer, std::uint64_t capacity)
{
    // Without room even for the NUL, nothing is stored or consumed.
    if (capacity == 0)
        return 0;
    int byte;
    while ((byte = peek()) >= 0 && !isTokenByte(byte))
        consume();
    std::uint64_t stored = 0;
    // One place is kept for the NUL: with capacity 4, "hello" stores "hel" and leaves "lo" for the
    // next read.
    while (stored < capacity - 1 && isTokenByte(byte = peek())) {
        buffer[stored++] = static_cast<char>(byte);
        consume();
    }
    buffer[stored] = 0;
    return stored;
}

Basl::String TextReader::readToken()
{
    int byte;
    while ((byte = peek()) >= 0 && !isTokenByte(byte))
        consume();
    Basl::String token;
    // Room is asked for only when another token byte waits, so a token of exactly maximumLength
    // bytes does not fail.
    while (isTokenByte(byte = peek()) && hasRoomAfter(token.size())) {
        token.add(static_cast<char>(byte));
        consume();
    }
    return exactCopy(token);
}

float TextReader::readFloat()
{
    char token[256];
    if (readTokenInto(token, sizeof token) == 0)
        return 0.0f;
    return strtof_l(token, nullptr, cLocale());
}

Basl::String TextReader::readLine()
{
    Basl::String line;
    int byte;
    while ((byte = peek()) >= 0 && !isLineEnd(byte)) {
        if (!hasRoomAfter(line.size()))
            return exactCopy(line);
        line.add(static_cast<char>(byte));
        consume();
    }
    // A negative byte means the input ended without a line end, and there is nothing to consume.
    if (byte >= 0) {
        consume();
        // "a\r\nb" gives "a" and "b", with no empty line between; "a\n\nb" does give one, since
        // only a line feed after a carriage return is joined.
        if (byte == '\r' && peek() == '\n')
            consume();
    }
    return exactCopy(line);
}

} // namespace Korvel::Core
