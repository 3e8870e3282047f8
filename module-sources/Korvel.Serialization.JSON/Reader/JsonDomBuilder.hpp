#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionaryEntry.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"

#include <cstdint>

namespace Korvel::Serialization::JSON {

// Builds the document tree; parseError raises Error "JSON parse error". The elements of the
// arrays and the members of the objects being parsed wait on stacks, innermost last, until
// their container is finished, so that each is filled at once, at its final size. One
// builder serves one parse.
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

private:
    Basl::Vector<JsonValue> pendingElements_;
    Basl::Vector<JsonDictionaryEntry> pendingMembers_;
    // Where each open array's elements and each open object's members start on their stack.
    Basl::Vector<std::uint64_t> elementStarts_;
    Basl::Vector<std::uint64_t> memberStarts_;
};

} // namespace Korvel::Serialization::JSON
