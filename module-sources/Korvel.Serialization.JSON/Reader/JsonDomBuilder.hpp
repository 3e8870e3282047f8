#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonPendingMember.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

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
    void put(const char* keyBytes, std::size_t keyLength, JsonValue& value, JsonValue& object) override;
    JsonValue newInteger(std::int64_t value) override;
    JsonValue newUnsigned(std::uint64_t value) override;
    JsonValue newNil() override;
    JsonValue newBoolean(bool value) override;
    JsonValue newFloat(double value) override;
    JsonValue newString(const char* bytes, std::size_t length) override;
    [[noreturn]] JsonValue parseError() override;

private:
    // Where an open object's members and the bytes of their keys start on their stacks.
    struct OpenObject {
        std::uint64_t firstMember = 0;
        std::uint64_t firstKeyByte = 0;
    };

    Basl::Vector<JsonValue> pendingElements_;
    Basl::Vector<JsonPendingMember> pendingMembers_;
    std::string pendingKeyText_;
    // Where each open array's elements start on their stack.
    Basl::Vector<std::uint64_t> elementStarts_;
    Basl::Vector<OpenObject> openObjects_;
};

} // namespace Korvel::Serialization::JSON
