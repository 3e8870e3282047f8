#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonEscapeError.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonTokenizer.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace Korvel::Serialization::JSON {

// Arrays and objects nested deeper than this are a parse error, so hostile input cannot
// exhaust the stack.
inline constexpr std::size_t maximumJsonNesting = 512;

// Hexadecimal digits in base 16, saturating at 2^64 - 1 like the decimal conversion.
inline std::uint64_t hexadecimalMagnitude(const char* digits, std::size_t length)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned byte = static_cast<unsigned char>(digits[i]);
        const unsigned digit = byte <= '9' ? byte - '0' : (byte | 0x20) - 'a' + 10;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
            return std::numeric_limits<std::uint64_t>::max();
        }
        value = (value << 4) | digit;
    }
    return value;
}

// A magnitude beyond the range of negative 64-bit integers gives the most negative value
// instead of wrapping around to a positive one.
inline std::int64_t negatedMagnitude(std::uint64_t magnitude)
{
    constexpr std::uint64_t mostNegativeMagnitude = std::uint64_t{1} << 63;
    if (magnitude >= mostNegativeMagnitude) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return -static_cast<std::int64_t>(magnitude);
}

// Recursive-descent parser over one tokenizer with one pending token. Builder is JsonBuilder
// or a final builder class, whose calls the compiler can then bind directly.
template <class Bytes, class Builder = JsonBuilder>
class JsonParser {
public:
    JsonParser(Builder& builder, Bytes bytes) : builder_(builder), tokenizer_(bytes) { }

    JsonParser(const JsonParser&) = delete;
    JsonParser& operator=(const JsonParser&) = delete;

    // Parses exactly one value and stops right after it.
    JsonValue parseValue();

private:
    void consume() { pending_ = JsonTokenKind::None; }
    // Takes the next token when it is this punctuation. With no token pending, the byte is
    // looked for directly, without the general token dispatch: the token is that byte or
    // something else.
    bool takes(JsonTokenKind kind, char byte)
    {
        if (pending_ == JsonTokenKind::None) {
            return tokenizer_.takePunctuation(byte);
        }
        if (pending_ != kind) {
            return false;
        }
        consume();
        return true;
    }

    static bool startsNumber(int byte) { return static_cast<unsigned>(byte - '0') <= 9 || byte == '-' || byte == '+'; }
    // What the tokenizer's number reading makes: the values themselves, or for the other
    // numbers (and malformed ones) their token, read as pending.
    struct NumberValues {
        JsonParser& parser;
        JsonValue unsignedInteger(std::uint64_t magnitude) { return parser.builder_.newUnsigned(magnitude); }
        JsonValue negativeInteger(std::uint64_t magnitude)
        {
            return parser.builder_.newInteger(negatedMagnitude(magnitude));
        }
        JsonValue floatingPoint(double value) { return parser.builder_.newFloat(value); }
        JsonValue token(JsonTokenKind kind)
        {
            parser.pending_ = kind;
            return parser.parsePendingValue();
        }
    };
    enum class AfterValue { Comma, End, Other };
    [[gnu::always_inline]] AfterValue afterValue(JsonTokenKind endKind, char end);

    // In line in the loops of arrays and objects, so that only containers cost a call.
    [[gnu::always_inline]] JsonValue parseValueHere();
    // The same, with note() called when an unsupported escape unwinds through it, so that its
    // error can say where the escape is.
    template <class Note>
    [[gnu::always_inline]] JsonValue parseValueHere(Note note)
    {
        try {
            return parseValueHere();
        } catch (const Core::UnsupportedFeature&) {
            note();
            throw;
        }
    }
    JsonValue parsePendingValue();
    [[gnu::noinline]] JsonValue parseArrayAfterBracket();
    [[gnu::noinline]] JsonValue parseObjectAfterBracket();
    [[gnu::always_inline]] bool parseMember(JsonValue& object);
    [[gnu::noinline]] bool parseMemberWithKeyCopy(JsonValue& object);
    JsonValue parseWord();
    JsonValue parseInteger(bool hexadecimal);
    bool textIs(const char* word, std::size_t length) const
    {
        return tokenizer_.textLength() == length && std::memcmp(tokenizer_.textBytes(), word, length) == 0;
    }

    Builder& builder_;
    JsonTokenizer<Bytes> tokenizer_;
    JsonTokenKind pending_ = JsonTokenKind::None;
    std::size_t depth_ = 0;
};

// With no token pending, the next byte decides what follows, and each kind of value is read
// straight from it; a byte that starts no value is read as a token, which then stands pending.
template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseValue()
{
    return parseValueHere();
}

template <class Bytes, class Builder>
inline JsonValue JsonParser<Bytes, Builder>::parseValueHere()
{
    if (pending_ != JsonTokenKind::None) {
        return parsePendingValue();
    }
    // Ordered by how often each kind comes in documents.
    const int byte = tokenizer_.peekAfterBlanks();
    if (startsNumber(byte)) {
        NumberValues values{*this};
        return tokenizer_.readNumber(values);
    }
    if (byte == '"') {
        const JsonTokenKind kind = tokenizer_.scanStringHere();
        if (kind != JsonTokenKind::String) {
            pending_ = kind;
            return builder_.parseError();
        }
        return builder_.newString(tokenizer_.textBytes(), tokenizer_.textLength());
    }
    if (byte == '{') {
        tokenizer_.takePeekedByte();
        return parseObjectAfterBracket();
    }
    if (byte == '[') {
        tokenizer_.takePeekedByte();
        return parseArrayAfterBracket();
    }
    if (byte >= 'a' && byte <= 'z') {
        tokenizer_.scanWordHere();
        return parseWord();
    }
    pending_ = tokenizer_.nextToken();
    return parsePendingValue();
}

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parsePendingValue()
{
    switch (pending_) {
    case JsonTokenKind::BeginObject: consume(); return parseObjectAfterBracket();
    case JsonTokenKind::BeginArray: consume(); return parseArrayAfterBracket();
    case JsonTokenKind::Identifier: return parseWord();
    case JsonTokenKind::DecimalInteger: return parseInteger(false);
    case JsonTokenKind::HexadecimalInteger: return parseInteger(true);
    case JsonTokenKind::Float: consume(); return builder_.newFloat(tokenizer_.floatValue());
    case JsonTokenKind::String: consume(); return builder_.newString(tokenizer_.textBytes(), tokenizer_.textLength());
    default: return builder_.parseError();
    }
}

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseWord()
{
    consume();
    if (textIs("null", 4)) {
        return builder_.newNil();
    }
    if (textIs("true", 4)) {
        return builder_.newBoolean(true);
    }
    if (textIs("false", 5)) {
        return builder_.newBoolean(false);
    }
    return builder_.parseError();
}

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseInteger(bool hexadecimal)
{
    consume();
    const char* text = tokenizer_.textBytes();
    std::size_t length = tokenizer_.textLength();
    const bool negative = length > 0 && text[0] == '-';
    if (negative) {
        ++text;
        --length;
    }
    const std::uint64_t magnitude = hexadecimal ? hexadecimalMagnitude(text, length) : tokenizer_.decimalMagnitude();
    if (negative) {
        return builder_.newInteger(negatedMagnitude(magnitude));
    }
    return builder_.newUnsigned(magnitude);
}

// After a value, a comma or the closing byte comes next. With the value's token taken, the
// byte is looked at directly; a token left pending (after a parse error that the builder
// answered with a value) is matched as a token.
template <class Bytes, class Builder>
inline typename JsonParser<Bytes, Builder>::AfterValue JsonParser<Bytes, Builder>::afterValue(
    JsonTokenKind endKind, char end)
{
    if (pending_ == JsonTokenKind::None) {
        const int byte = tokenizer_.peekAfterBlanks();
        if (byte == ',') {
            tokenizer_.takePeekedByte();
            return AfterValue::Comma;
        }
        if (byte == static_cast<unsigned char>(end)) {
            tokenizer_.takePeekedByte();
            return AfterValue::End;
        }
        return AfterValue::Other;
    }
    if (takes(JsonTokenKind::Comma, ',')) {
        return AfterValue::Comma;
    }
    return takes(endKind, end) ? AfterValue::End : AfterValue::Other;
}

// The "[" is taken and no token is pending.
template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseArrayAfterBracket()
{
    if (depth_ >= maximumJsonNesting) {
        pending_ = JsonTokenKind::BeginArray;
        return builder_.parseError();
    }
    ++depth_;
    JsonValue array = builder_.newArray();
    if (tokenizer_.peekAfterBlanks() == ']') {
        tokenizer_.takePeekedByte();
    } else {
        for (std::uint64_t index = 0;; ++index) {
            JsonValue element = parseValueHere([index] { JsonEscapeError::noteElement(index); });
            builder_.append(element, array);
            const AfterValue next = afterValue(JsonTokenKind::EndArray, ']');
            if (next == AfterValue::End) {
                break;
            }
            if (next == AfterValue::Other) {
                --depth_;
                return builder_.parseError();
            }
        }
    }
    --depth_;
    builder_.finishArray(array);
    return array;
}

// The "{" is taken and no token is pending.
template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseObjectAfterBracket()
{
    if (depth_ >= maximumJsonNesting) {
        pending_ = JsonTokenKind::BeginObject;
        return builder_.parseError();
    }
    ++depth_;
    JsonValue object = builder_.newObject();
    if (tokenizer_.peekAfterBlanks() == '}') {
        tokenizer_.takePeekedByte();
    } else {
        for (;;) {
            if (!parseMember(object)) {
                --depth_;
                return builder_.parseError();
            }
            const AfterValue next = afterValue(JsonTokenKind::EndObject, '}');
            if (next == AfterValue::End) {
                break;
            }
            if (next == AfterValue::Other) {
                --depth_;
                return builder_.parseError();
            }
        }
    }
    --depth_;
    builder_.finishObject(object);
    return object;
}

// No token is pending: a key comes next, then a colon and the value.
template <class Bytes, class Builder>
inline bool JsonParser<Bytes, Builder>::parseMember(JsonValue& object)
{
    if (tokenizer_.peekAfterBlanks() != '"') {
        pending_ = tokenizer_.nextToken();
        return false;
    }
    const JsonTokenKind kind = tokenizer_.scanStringHere();
    if (kind != JsonTokenKind::String) {
        pending_ = kind;
        return false;
    }
    // A key read in place stays valid for the whole parse.
    if (!tokenizer_.textIsInPlace()) {
        return parseMemberWithKeyCopy(object);
    }
    const char* const keyBytes = tokenizer_.textBytes();
    const std::size_t keyLength = tokenizer_.textLength();
    if (!tokenizer_.takePunctuation(':')) {
        return false;
    }
    JsonValue value = parseValueHere([keyBytes, keyLength] { JsonEscapeError::noteMember(keyBytes, keyLength); });
    builder_.put(keyBytes, keyLength, true, value, object);
    return true;
}

// A key in the token text (it held an escape) is copied before the next token reuses it.
template <class Bytes, class Builder>
bool JsonParser<Bytes, Builder>::parseMemberWithKeyCopy(JsonValue& object)
{
    const Basl::String key = Basl::String::fromBytes(tokenizer_.textBytes(), tokenizer_.textLength());
    if (!tokenizer_.takePunctuation(':')) {
        return false;
    }
    JsonValue value;
    try {
        value = parseValue();
    } catch (const Core::UnsupportedFeature&) {
        JsonEscapeError::noteMember(key.data(), key.size());
        throw;
    }
    builder_.put(key.data(), key.size(), false, value, object);
    return true;
}

} // namespace Korvel::Serialization::JSON
