#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonByteScan.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonEscapeError.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonFloatText.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonTokenKind.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Korvel::Serialization::JSON {

// Splits JSON text into tokens, reading from a byte source with one byte of look-ahead.
// Bytes is JsonStreamBytes or JsonBufferBytes; over a buffer, the text of tokens without
// escapes is a view of the buffer instead of a copy, with the same meaning.
//
// Token texts: a word's letters; a decimal integer's optional "-" and digits; a float's text
// as the C library's conversion reads it; a hexadecimal integer's optional "-" and its digits
// (without "0x"); a string's decoded bytes. A decimal integer's magnitude comes with it,
// saturated at 2^64 - 1, so that its digits are read once.
template <class Bytes>
class JsonTokenizer {
public:
    explicit JsonTokenizer(Bytes bytes) : bytes_(bytes) { }

    JsonTokenizer(const JsonTokenizer&) = delete;
    JsonTokenizer& operator=(const JsonTokenizer&) = delete;

    JsonTokenKind nextToken();
    // Skips blanks and takes the next byte when it is the expected punctuation, which is then
    // the token read; otherwise nextToken reads the token there as it stands.
    [[gnu::always_inline]] bool takePunctuation(char expected);

    // For a parser that decides by the next byte itself: the byte after the blanks (-1 at the
    // end of the input), still to be taken; taking it, once it is known to be there; and the
    // token that starts with it, for a quote, a letter or the first byte of a number.
    int peekAfterBlanks() { return skipBlanks(); }
    void takePeekedByte()
    {
        if constexpr (Bytes::contiguous) {
            bytes_.advanceTo(bytes_.cursor() + 1);
        } else {
            bytes_.consume();
        }
    }
    // Over a buffer, these tokens are views of it and leave the token text as it is.
    JsonTokenKind scanStringHere()
    {
        if constexpr (!Bytes::contiguous) {
            startToken();
        }
        return scanString();
    }
    // The word at a letter.
    JsonTokenKind scanWordHere()
    {
        if constexpr (!Bytes::contiguous) {
            startToken();
        }
        return scanWord();
    }
    // Reads the number and answers what values makes of it: values.unsignedInteger or
    // values.negativeInteger (magnitude) for a decimal integer, values.floatingPoint for a
    // float converted here, values.token (kind) for anything else, with the token read as
    // nextToken reads it.
    template <class Values>
    [[gnu::always_inline]] auto readNumber(Values& values);

    // The text of the last token, valid until the next call of nextToken.
    const char* textBytes() const { return textBytes_; }
    std::size_t textLength() const { return textLength_; }
    // Whether the text is a view of the buffer, valid until the parse ends, rather than bytes
    // in the token text.
    bool textIsInPlace() const { return textInPlace_; }
    // The value of the last decimal integer's digits, without its sign.
    std::uint64_t decimalMagnitude() const { return decimalMagnitude_; }
    // The value of the last float, read as the core conversion reads its text.
    double floatValue() const { return floatIsExact_ ? exactFloat_ : jsonFloatFromText(textBytes_, textLength_); }

private:
    static bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }
    static bool isLowerLetter(int byte) { return byte >= 'a' && byte <= 'z'; }
    static bool isHexadecimalDigit(int byte)
    {
        return isDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
    }

    // Blanks are skipped first; the byte after them is returned, not taken. In line at each
    // use, where the blanks before each kind of token follow a pattern of their own.
    [[gnu::always_inline]] int skipBlanks();
    void startToken()
    {
        if (tokenText_.size() != 0) {
            tokenText_.clear();
        }
        textLength_ = 0;
    }
    JsonTokenKind scanWord();
    JsonTokenKind scanNumber();
    JsonTokenKind scanNumberFromStream();
    JsonTokenKind scanHexadecimalDigits(bool negative);
    JsonTokenKind scanFraction();
    JsonTokenKind scanExponent();
    // In line: its first lines take most strings whole.
    [[gnu::always_inline]] JsonTokenKind scanString();
    [[gnu::noinline]] JsonTokenKind scanEscapedString(const char* stop);
    bool scanEscape();

    // Over a stream, number and word texts are collected byte by byte in the token text.
    void keep(int byte) { tokenText_.add(static_cast<char>(byte)); }
    JsonTokenKind finishKept(JsonTokenKind kind)
    {
        finishCollected();
        return kind;
    }
    void finishCollected()
    {
        textBytes_ = tokenText_.data();
        textLength_ = tokenText_.size();
        textInPlace_ = false;
    }
    void keepDigits()
    {
        while (isDigit(bytes_.peek())) {
            keep(bytes_.peek());
            bytes_.consume();
        }
    }

    // Ends a token read from the buffer: its text is the bytes from start to position.
    void setTextInBuffer(const char* start, const char* position)
    {
        bytes_.advanceTo(position);
        textBytes_ = start;
        textLength_ = static_cast<std::size_t>(position - start);
        textInPlace_ = true;
    }
    JsonTokenKind finishInBuffer(JsonTokenKind kind, const char* start, const char* position)
    {
        setTextInBuffer(start, position);
        return kind;
    }

    // Number results as tokens, for nextToken.
    struct NumberTokens {
        JsonTokenizer& tokenizer;
        JsonTokenKind unsignedInteger(std::uint64_t magnitude)
        {
            tokenizer.decimalMagnitude_ = magnitude;
            return JsonTokenKind::DecimalInteger;
        }
        JsonTokenKind negativeInteger(std::uint64_t magnitude) { return unsignedInteger(magnitude); }
        JsonTokenKind floatingPoint(double value)
        {
            tokenizer.exactFloat_ = value;
            tokenizer.floatIsExact_ = true;
            return JsonTokenKind::Float;
        }
        JsonTokenKind token(JsonTokenKind kind) { return kind; }
    };

    Bytes bytes_;
    Basl::String tokenText_;
    const char* textBytes_ = nullptr;
    std::size_t textLength_ = 0;
    std::uint64_t decimalMagnitude_ = 0;
    // Floats read in place from the buffer may come converted already.
    double exactFloat_ = 0;
    bool floatIsExact_ = false;
    bool textInPlace_ = false;
};

template <class Bytes>
inline int JsonTokenizer<Bytes>::skipBlanks()
{
    if constexpr (Bytes::contiguous) {
        // Most tokens follow the last one directly.
        const char* position = bytes_.cursor();
        const char* const end = bytes_.end();
        if (position != end && static_cast<unsigned char>(*position) > 32) {
            return static_cast<unsigned char>(*position);
        }
        position = skipJsonBlanks(position, end);
        bytes_.advanceTo(position);
        return position != end ? static_cast<unsigned char>(*position) : -1;
    } else {
        int byte = bytes_.peek();
        while (byte >= 0 && byte <= 32) {
            bytes_.consume();
            byte = bytes_.peek();
        }
        return byte;
    }
}

template <class Bytes>
inline bool JsonTokenizer<Bytes>::takePunctuation(char expected)
{
    if (skipBlanks() != static_cast<unsigned char>(expected)) {
        return false;
    }
    bytes_.consume();
    return true;
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::nextToken()
{
    const int byte = skipBlanks();
    startToken();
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
    if constexpr (Bytes::contiguous) {
        const char* const start = bytes_.cursor();
        const char* const end = bytes_.end();
        const char* position = start;
        while (position != end && isLowerLetter(static_cast<unsigned char>(*position))) {
            ++position;
        }
        return finishInBuffer(JsonTokenKind::Identifier, start, position);
    } else {
        while (isLowerLetter(bytes_.peek())) {
            keep(bytes_.peek());
            bytes_.consume();
        }
        return finishKept(JsonTokenKind::Identifier);
    }
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanNumber()
{
    if constexpr (Bytes::contiguous) {
        NumberTokens tokens{*this};
        return readNumber(tokens);
    } else {
        return scanNumberFromStream();
    }
}

// Over a stream: byte by byte, collecting the text.
template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanNumberFromStream()
{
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
        return scanFraction();
    }
    if (byte == 'e' || byte == 'E') {
        return scanExponent();
    }
    finishKept(JsonTokenKind::DecimalInteger);
    const bool signedText = textLength_ > 0 && textBytes_[0] == '-';
    decimalMagnitude_ = Core::parseUnsignedInteger(textBytes_ + signedText, textLength_ - signedText);
    return JsonTokenKind::DecimalInteger;
}

// Over a buffer: the same grammar as scanNumberFromStream, on the bytes in place; the text is
// the buffer's bytes after a leading "+". Decimal integers and most floats are converted on the
// way and handed to values as such; the others go to values.token with the text in place.
template <class Bytes>
template <class Values>
inline auto JsonTokenizer<Bytes>::readNumber(Values& values)
{
    if constexpr (!Bytes::contiguous) {
        startToken();
        return values.token(scanNumberFromStream());
    } else {
        const char* const end = bytes_.end();
        const char* position = bytes_.cursor();
        const bool negative = *position == '-';
        position += negative || *position == '+';
        const char* const start = negative ? position - 1 : position;
        auto byteAt = [end](const char* at) { return at != end ? static_cast<unsigned char>(*at) : -1; };
        auto malformed = [&] {
            bytes_.advanceTo(position);
            return values.token(JsonTokenKind::Error);
        };

        int byte = byteAt(position);
        std::uint64_t magnitude = 0;
        if (byte == '0') {
            ++position;
            byte = byteAt(position);
            if (byte >= '1' && byte <= '9') {
                return malformed();
            }
            if (byte == 'x' || byte == 'X') {
                bytes_.advanceTo(position + 1);
                startToken();
                return values.token(scanHexadecimalDigits(negative));
            }
        } else if (isDigit(byte)) {
            // Single digits are the most common numbers.
            const char* const digits = position;
            magnitude = static_cast<unsigned>(byte - '0');
            byte = byteAt(++position);
            if (isDigit(byte)) {
                position = readJsonDigits(position, end, magnitude);
                // Up to 19 digits read exactly; longer runs take the saturating conversion.
                if (position - digits > 19) {
                    magnitude = Core::parseUnsignedInteger(digits, static_cast<std::uint64_t>(position - digits));
                }
                byte = byteAt(position);
            }
        } else {
            return malformed();
        }

        if (byte != '.' && byte != 'e' && byte != 'E') {
            setTextInBuffer(start, position);
            return negative ? values.negativeInteger(magnitude) : values.unsignedInteger(magnitude);
        }

        // A float whose digits make at most 2^53 and whose decimal exponent is at most 22 either
        // way is one exact multiplication or division by a power of ten: rounded once, as the C
        // library's conversion rounds it. Other floats are converted from their text. The digits
        // saturate above 2^53, so the test stays true to them however many there are.
        std::uint64_t mantissa = magnitude;
        std::int64_t decimalExponent = 0;
        if (byte == '.') {
            ++position;
            if (!isDigit(byteAt(position))) {
                return malformed();
            }
            const char* const fraction = position;
            position = readJsonDigits(position, end, mantissa);
            decimalExponent = -(position - fraction);
            byte = byteAt(position);
        }
        if (byte == 'e' || byte == 'E') {
            ++position;
            const int sign = byteAt(position);
            if (sign == '-' || sign == '+') {
                ++position;
            }
            if (!isDigit(byteAt(position))) {
                return malformed();
            }
            std::uint64_t exponent = 0;
            position = readJsonDigits(position, end, exponent);
            // An exponent this large, whatever the fraction's length, is read from the text.
            constexpr std::uint64_t largeExponent = 100000;
            if (exponent >= largeExponent) {
                decimalExponent = largeExponent;
            } else {
                decimalExponent +=
                    sign == '-' ? -static_cast<std::int64_t>(exponent) : static_cast<std::int64_t>(exponent);
            }
        }
        setTextInBuffer(start, position);
        constexpr std::uint64_t largestExactMantissa = std::uint64_t{1} << 53;
        if (mantissa <= largestExactMantissa && decimalExponent >= -22 && decimalExponent <= 22) {
            static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double value = decimalExponent < 0 ? static_cast<double>(mantissa) / powersOfTen[-decimalExponent]
                                                     : static_cast<double>(mantissa) * powersOfTen[decimalExponent];
            return values.floatingPoint(negative ? -value : value);
        }
        floatIsExact_ = false;
        return values.token(JsonTokenKind::Float);
    }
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
JsonTokenKind JsonTokenizer<Bytes>::scanFraction()
{
    if (!isDigit(bytes_.peek())) {
        return JsonTokenKind::Error;
    }
    keepDigits();
    const int byte = bytes_.peek();
    if (byte == 'e' || byte == 'E') {
        return scanExponent();
    }
    return finishKept(JsonTokenKind::Float);
}

template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanExponent()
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
    return finishKept(JsonTokenKind::Float);
}

template <class Bytes>
inline JsonTokenKind JsonTokenizer<Bytes>::scanString()
{
    bytes_.consume();
    if constexpr (Bytes::contiguous) {
        // A string without escapes, the most common, is a view of the buffer.
        const char* const start = bytes_.cursor();
        const char* const stop = findJsonStringStop(start, bytes_.end());
        if (stop != bytes_.end() && *stop == '"') {
            bytes_.advanceTo(stop + 1);
            textBytes_ = start;
            textLength_ = static_cast<std::size_t>(stop - start);
            textInPlace_ = true;
            return JsonTokenKind::String;
        }
        return scanEscapedString(stop);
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

// Over a buffer, from the first stop in a string on (an escape or the end of the input): runs
// of plain bytes are taken at once and collected with the decoded escapes in the token text.
template <class Bytes>
JsonTokenKind JsonTokenizer<Bytes>::scanEscapedString(const char* stop)
{
    startToken();
    const char* const end = bytes_.end();
    const char* runStart = bytes_.cursor();
    for (;;) {
        if (stop == end) {
            bytes_.advanceTo(end);
            return JsonTokenKind::Error;
        }
        tokenText_.addBytes(runStart, static_cast<std::size_t>(stop - runStart));
        bytes_.advanceTo(stop + 1);
        if (*stop == '"') {
            finishCollected();
            return JsonTokenKind::String;
        }
        if (!scanEscape()) {
            return JsonTokenKind::Error;
        }
        runStart = bytes_.cursor();
        stop = findJsonStringStop(runStart, end);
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
        char digits[4];
        for (char& digit : digits) {
            const int next = bytes_.peek();
            allHexadecimal = isHexadecimalDigit(next) && allHexadecimal;
            digit = static_cast<char>(next);
            bytes_.consume();
        }
        if (allHexadecimal) {
            JsonEscapeError::raise(digits);
        }
        return false;
    }
    default: return false;
    }
    tokenText_.add(decoded);
    return true;
}

} // namespace Korvel::Serialization::JSON
