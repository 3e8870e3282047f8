/*
 * Parses a text through the buffer or the stream entry point and renders the result, or the error
 * it raised, as one string, so that two parses can be compared by plain string equality. Both
 * routes copy the text into a Basl::String, then hand a parsing lambda to outcomeOf, which calls
 * describe; describeInto walks the value recursively and appends to one output string.
 */
#include "Korvel.Serialization.JSON/testing/JsonOutcome.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <cstdint>
#include <cstdio>

namespace Korvel::Serialization::JSON::Testing {

namespace {

// Quotes and backslashes are escaped too, so string content cannot imitate the rendering's own
// syntax: the bytes a, quote and newline give "a\x22\x0a".
void describeBytes(std::string& out, const char* bytes, std::size_t length)
{
    out += '"';
    for (std::size_t i = 0; i < length; ++i) {
        // Without the cast, a byte above 127 would turn negative where char is signed, and 0xe9
        // would print as \xffffffe9, cut short by the buffer.
        const unsigned byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 32 || byte > 126 || byte == '"' || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '"';
}

void describeInto(std::string& out, const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValueKind::Nil: out += "null"; break;
    case JsonValueKind::Boolean: out += value.asBoolean() ? "true" : "false"; break;
    case JsonValueKind::Integer: out += "i" + std::to_string(value.asInteger()); break;
    case JsonValueKind::Unsigned: out += "u" + std::to_string(value.asUnsigned()); break;
    case JsonValueKind::Float: {
        char number[40];
        // 17 significant digits tell any two different finite doubles apart; the longest result,
        // with sign and three-digit exponent, fits the 40 bytes.
        std::snprintf(number, sizeof number, "f%.17g", value.asFloat64());
        out += number;
        break;
    }
    case JsonValueKind::String: describeBytes(out, value.asString().data(), value.asString().size()); break;
    case JsonValueKind::Array: {
        const JsonArray& array = *value.asArray();
        out += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i != 0) {
                out += ',';
            }
            describeInto(out, array.at(i));
        }
        out += ']';
        break;
    }
    case JsonValueKind::Object: {
        out += '{';
        bool first = true;
        value.asObject()->keysAndValuesDo([&](const Basl::String& key, const JsonValue& member) {
            if (!first) {
                out += ',';
            }
            first = false;
            describeBytes(out, key.data(), key.size());
            out += ':';
            describeInto(out, member);
        });
        out += '}';
        break;
    }
    }
}

Basl::String stringOf(std::string_view text)
{
    return Basl::String::fromBytes(text.data(), text.size());
}

} // namespace

std::string describe(const JsonValue& value)
{
    std::string out;
    describeInto(out, value);
    return out;
}

std::string outcomeFromBuffer(std::string_view text)
{
    const Basl::String bytes = stringOf(text);
    return outcomeOf([&] { return parseJsonFromBuffer(bytes); });
}

std::string outcomeFromStream(std::string_view text)
{
    // Must outlive the stream, which is local to the lambda and gone before describe runs on the
    // returned value.
    const Basl::String bytes = stringOf(text);
    return outcomeOf([&] {
        Core::MemoryStream stream = Core::MemoryStream::onString(bytes);
        return parseJsonFromStream(stream);
    });
}

} // namespace Korvel::Serialization::JSON::Testing
