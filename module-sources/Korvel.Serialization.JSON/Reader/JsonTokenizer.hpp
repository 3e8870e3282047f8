#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonTokenKind.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Korvel::Serialization::JSON {

// Splits JSON text into tokens, reading from a byte source with one byte of look-ahead.
// Bytes is JsonStreamBytes or JsonBufferBytes; over a buffer, the text of tokens without
// escapes is a view of the buffer instead of a copy, with the same meaning.
//
// Token texts: a word's letters; a decimal integer's optional sign and digits; a float's
// text as the C library's conversion reads it; a hexadecimal integer's optional "-" and its
// digits (without "0x"); a string's decoded bytes.
template <class Bytes>
class JsonTokenizer {
public:
    explicit JsonTokenizer(Bytes bytes) : bytes_(bytes) { }

    JsonTokenizer(const JsonTokenizer&) = delete;
    JsonTokenizer& operator=(const JsonTokenizer&) = delete;

    JsonTokenKind nextToken();

    // The text of the last token, valid until the next call of nextToken.
    const char* textBytes() const { return textBytes_; }
    std::size_t textLength() const { return textLength_; }

private:
    static bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }
    static bool isLowerLetter(int byte) { return byte >= 'a' && byte <= 'z'; }
    static bool isHexadecimalDigit(int byte)
    {
        return isDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
    }

    JsonTokenKind scanWord();
    JsonTokenKind scanNumber();
    JsonTokenKind scanHexadecimalDigits(bool negative);
    JsonTokenKind scanFraction(const char* start);
    JsonTokenKind scanExponent(const char* start);
    JsonTokenKind scanString();
    bool scanEscape();

    // Over a buffer, number and word texts are the buffer bytes from start to the cursor;
    // over a stream, they were collected byte by byte in the token text.
    void keep(int byte)
    {
        if constexpr (!Bytes::contiguous) {
            tokenText_.add(static_cast<char>(byte));
        }
    }
    const char* tokenStart() const
    {
        if constexpr (Bytes::contiguous) {
            return bytes_.cursor();
        } else {
            return nullptr;
        }
    }
    JsonTokenKind finishKept(JsonTokenKind kind, const char* start)
    {
        if constexpr (Bytes::contiguous) {
            textBytes_ = start;
            textLength_ = static_cast<std::size_t>(bytes_.cursor() - start);
        } else {
            finishCollected();
        }
        return kind;
    }
    void finishCollected()
    {
        textBytes_ = tokenText_.data();
        textLength_ = tokenText_.size();
    }
    void keepDigits()
    {
        while (isDigit(bytes_.peek())) {
            keep(bytes_.peek());
            bytes_.consume();
        }
    }

    Bytes bytes_;
    Basl::String tokenText_;
    const char* textBytes_ = nullptr;
    std::size_t textLength_ = 0;
};

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::nextToken()
{
    if (tokenText_.size() != 0) {
        tokenText_.clear();
    }
    textLength_ = 0;
    int byte;
    if constexpr (Bytes::contiguous) {
        const char* position = bytes_.cursor();
        const char* end = bytes_.end();
        while (position != end && static_cast<unsigned char>(*position) <= 32) {
            ++position;
        }
        bytes_.advanceTo(position);
        byte = bytes_.peek();
    } else {
        byte = bytes_.peek();
        while (byte >= 0 && byte <= 32) {
            bytes_.consume();
            byte = bytes_.peek();
        }
    }
    switch (byte) {
    case -1: return JsonTokenKind::End;
    case '{': bytes_.consume(); return JsonTokenKind::BeginObject;
    case '}': bytes_.consume(); return JsonTokenKind::EndObject;
    case '[': bytes_.consume(); return JsonTokenKind::BeginArray;
    case ']': bytes_.consume(); return JsonTokenKind::EndArray;
    case ',': bytes_.consume(); return JsonTokenKind::Comma;
    case ':': bytes_.consume(); return JsonTokenKind::Colon;
    case '"': return scanString();
    case '+':
    case '-': return scanNumber();
    default:
        if (isDigit(byte)) {
            return scanNumber();
        }
        if (isLowerLetter(byte)) {
            return scanWord();
        }
        return JsonTokenKind::Error;
    }
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanWord()
{
    const char* start = tokenStart();
    while (isLowerLetter(bytes_.peek())) {
        keep(bytes_.peek());
        bytes_.consume();
    }
    return finishKept(JsonTokenKind::Identifier, start);
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanNumber()
{
    // Over a buffer the text keeps a leading "+"; the integer and float conversions skip it.
    const char* start = tokenStart();
    bool negative = false;
    int byte = bytes_.peek();
    if (byte == '-') {
        keep(byte);
        bytes_.consume();
        negative = true;
    } else if (byte == '+') {
        bytes_.consume();
    }

    byte = bytes_.peek();
    if (byte >= '1' && byte <= '9') {
        keepDigits();
    } else if (byte == '0') {
        bytes_.consume();
        byte = bytes_.peek();
        if (byte >= '1' && byte <= '9') {
            return JsonTokenKind::Error;
        }
        if (byte == 'x' || byte == 'X') {
            bytes_.consume();
            return scanHexadecimalDigits(negative);
        }
        keep('0');
    } else {
        return JsonTokenKind::Error;
    }

    byte = bytes_.peek();
    if (byte == '.') {
        keep(byte);
        bytes_.consume();
        return scanFraction(start);
    }
    if (byte == 'e' || byte == 'E') {
        return scanExponent(start);
    }
    return finishKept(JsonTokenKind::DecimalInteger, start);
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanHexadecimalDigits(bool negative)
{
    // Hexadecimal texts are always collected, so that they read the same from both sources.
    if constexpr (Bytes::contiguous) {
        if (negative) {
            tokenText_.add('-');
        }
    }
    std::size_t digits = 0;
    while (isHexadecimalDigit(bytes_.peek())) {
        tokenText_.add(static_cast<char>(bytes_.peek()));
        bytes_.consume();
        ++digits;
    }
    if (digits == 0) {
        return JsonTokenKind::Error;
    }
    finishCollected();
    return JsonTokenKind::HexadecimalInteger;
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanFraction(const char* start)
{
    if (!isDigit(bytes_.peek())) {
        return JsonTokenKind::Error;
    }
    keepDigits();
    const int byte = bytes_.peek();
    if (byte == 'e' || byte == 'E') {
        return scanExponent(start);
    }
    return finishKept(JsonTokenKind::Float, start);
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanExponent(const char* start)
{
    bytes_.consume();
    keep('e');
    const int sign = bytes_.peek();
    if (sign == '-') {
        keep(sign);
        bytes_.consume();
    } else if (sign == '+') {
        bytes_.consume();
    }
    if (!isDigit(bytes_.peek())) {
        return JsonTokenKind::Error;
    }
    keepDigits();
    return finishKept(JsonTokenKind::Float, start);
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanString()
{
    bytes_.consume();
    if constexpr (Bytes::contiguous) {
        // Take runs of plain bytes at once; the text stays a view of the buffer until an escape.
        // The closing quote is searched once and again only when an escape took it, so long
        // strings with many escapes stay linear.
        bool collecting = false;
        const char* end = bytes_.end();
        const char* quote = nullptr;
        for (;;) {
            const char* runStart = bytes_.cursor();
            if (quote == nullptr || quote < runStart) {
                quote = static_cast<const char*>(std::memchr(runStart, '"', static_cast<std::size_t>(end - runStart)));
            }
            const char* limit = quote != nullptr ? quote : end;
            const char* backslash =
                static_cast<const char*>(std::memchr(runStart, '\\', static_cast<std::size_t>(limit - runStart)));
            if (backslash == nullptr) {
                if (quote == nullptr) {
                    bytes_.advanceTo(end);
                    return JsonTokenKind::Error;
                }
                bytes_.advanceTo(quote + 1);
                if (collecting) {
                    tokenText_.addBytes(runStart, static_cast<std::size_t>(quote - runStart));
                    finishCollected();
                } else {
                    textBytes_ = runStart;
                    textLength_ = static_cast<std::size_t>(quote - runStart);
                }
                return JsonTokenKind::String;
            }
            tokenText_.addBytes(runStart, static_cast<std::size_t>(backslash - runStart));
            collecting = true;
            bytes_.advanceTo(backslash + 1);
            if (!scanEscape()) {
                return JsonTokenKind::Error;
            }
        }
    } else {
        for (;;) {
            const int byte = bytes_.peek();
            if (byte < 0) {
                return JsonTokenKind::Error;
            }
            bytes_.consume();
            if (byte == '"') {
                finishCollected();
                return JsonTokenKind::String;
            }
            if (byte == '\\') {
                if (!scanEscape()) {
                    return JsonTokenKind::Error;
                }
            } else {
                tokenText_.add(static_cast<char>(byte));
            }
        }
    }
}

// Decodes the escape after a backslash into the token text; false for a malformed escape.
template <class Bytes>
bool JsonTokenizer<Bytes>::scanEscape()
{
    const int byte = bytes_.peek();
    if (byte < 0) {
        return false;
    }
    bytes_.consume();
    char decoded = 0;
    switch (byte) {
    case '"':
    case '/':
    case '\\': decoded = static_cast<char>(byte); break;
    case 'b': decoded = 8; break;
    case 'f': decoded = 12; break;
    case 'n': decoded = 10; break;
    case 'r': decoded = 13; break;
    case 't': decoded = 9; break;
    case 'u': {
        // The four bytes are taken whatever they are; only a well-formed escape is unsupported.
        bool allHexadecimal = true;
        for (int i = 0; i < 4; ++i) {
            allHexadecimal = isHexadecimalDigit(bytes_.peek()) && allHexadecimal;
            bytes_.consume();
        }
        if (allHexadecimal) {
            Core::raiseUnsupportedFeature();
        }
        return false;
    }
    default: return false;
    }
    tokenText_.add(decoded);
    return true;
}

} // namespace Korvel::Serialization::JSON
