#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"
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
    JsonTokenKind pendingToken()
    {
        if (pending_ == JsonTokenKind::None) {
            pending_ = tokenizer_.nextToken();
        }
        return pending_;
    }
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

    JsonValue parseArray();
    JsonValue parseObject();
    bool parseMember(JsonValue& object);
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

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseValue()
{
    switch (pendingToken()) {
    case JsonTokenKind::BeginObject: return parseObject();
    case JsonTokenKind::BeginArray: return parseArray();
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

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseArray()
{
    if (pendingToken() != JsonTokenKind::BeginArray || depth_ >= maximumJsonNesting) {
        return builder_.parseError();
    }
    consume();
    ++depth_;
    JsonValue array = builder_.newArray();
    if (pendingToken() != JsonTokenKind::EndArray) {
        for (;;) {
            JsonValue element = parseValue();
            builder_.append(element, array);
            if (!takes(JsonTokenKind::Comma, ',')) {
                break;
            }
        }
        if (!takes(JsonTokenKind::EndArray, ']')) {
            --depth_;
            return builder_.parseError();
        }
    } else {
        consume();
    }
    --depth_;
    builder_.finishArray(array);
    return array;
}

template <class Bytes, class Builder>
JsonValue JsonParser<Bytes, Builder>::parseObject()
{
    if (pendingToken() != JsonTokenKind::BeginObject || depth_ >= maximumJsonNesting) {
        return builder_.parseError();
    }
    consume();
    ++depth_;
    JsonValue object = builder_.newObject();
    // A key or the end comes next.
    pending_ = tokenizer_.nextTokenExpectingString();
    if (pending_ != JsonTokenKind::EndObject) {
        for (;;) {
            if (!parseMember(object)) {
                --depth_;
                return builder_.parseError();
            }
            if (!takes(JsonTokenKind::Comma, ',')) {
                break;
            }
        }
        if (!takes(JsonTokenKind::EndObject, '}')) {
            --depth_;
            return builder_.parseError();
        }
    } else {
        consume();
    }
    --depth_;
    builder_.finishObject(object);
    return object;
}

template <class Bytes, class Builder>
bool JsonParser<Bytes, Builder>::parseMember(JsonValue& object)
{
    if (pending_ == JsonTokenKind::None) {
        pending_ = tokenizer_.nextTokenExpectingString();
    }
    if (pending_ != JsonTokenKind::String) {
        return false;
    }
    // A key read in place stays valid for the whole parse; one in the token text is copied
    // before the next token reuses it.
    const char* keyBytes = tokenizer_.textBytes();
    const std::size_t keyLength = tokenizer_.textLength();
    const bool keyInPlace = tokenizer_.textIsInPlace();
    Basl::String keyCopy;
    if (!keyInPlace) {
        keyCopy = Basl::String::fromBytes(keyBytes, keyLength);
        keyBytes = keyCopy.data();
    }
    consume();
    if (!takes(JsonTokenKind::Colon, ':')) {
        return false;
    }
    JsonValue value = parseValue();
    builder_.put(keyBytes, keyLength, keyInPlace, value, object);
    return true;
}

} // namespace Korvel::Serialization::JSON
