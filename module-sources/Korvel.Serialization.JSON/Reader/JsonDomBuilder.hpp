#pragma once

#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"

namespace Korvel::Serialization::JSON {

// Builds the document tree. It has no state; parseError raises Error "JSON parse error".
class JsonDomBuilder final : public JsonBuilder {
public:
    JsonValue newArray() override;
    void finishArray(JsonValue& array) override;
    void append(JsonValue& element, JsonValue& array) override;
    JsonValue newObject() override;
    void finishObject(JsonValue& object) override;
    void put(Basl::String& key, JsonValue& value, JsonValue& object) override;
    JsonValue newInteger(std::int64_t value) override;
    JsonValue newUnsigned(std::uint64_t value) override;
    JsonValue newNil() override;
    JsonValue newBoolean(bool value) override;
    JsonValue newFloat(double value) override;
    JsonValue newString(const char* bytes, std::size_t length) override;
    [[noreturn]] JsonValue parseError() override;
};

} // namespace Korvel::Serialization::JSON
