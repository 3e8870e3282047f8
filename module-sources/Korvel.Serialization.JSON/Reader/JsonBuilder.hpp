#pragma once

#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstddef>
#include <cstdint>

namespace Korvel::Serialization::JSON {

// What the parser creates values through. The parser owns every value it gets back; the
// element and value handed to append and put may be taken over by the builder, and the parser
// destroys whatever is left of them. Key and string bytes are valid only during the call,
// except a key that put is told lasts the parse: its bytes stay valid until the parse ends.
// parseError is called where the input breaks the grammar; its result stands for the
// construct being parsed.
class JsonBuilder {
public:
    virtual JsonValue newArray() = 0;
    virtual void finishArray(JsonValue& array) = 0;
    virtual void append(JsonValue& element, JsonValue& array) = 0;
    virtual JsonValue newObject() = 0;
    virtual void finishObject(JsonValue& object) = 0;
    virtual void put(
        const char* keyBytes, std::size_t keyLength, bool keyLastsTheParse, JsonValue& value, JsonValue& object) = 0;
    virtual JsonValue newInteger(std::int64_t value) = 0;
    virtual JsonValue newUnsigned(std::uint64_t value) = 0;
    virtual JsonValue newNil() = 0;
    virtual JsonValue newBoolean(bool value) = 0;
    virtual JsonValue newFloat(double value) = 0;
    virtual JsonValue newString(const char* bytes, std::size_t length) = 0;
    virtual JsonValue parseError() = 0;

protected:
    ~JsonBuilder() = default;
};

} // namespace Korvel::Serialization::JSON
