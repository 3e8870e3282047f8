#pragma once

#include "Korvel.Serialization.JSON/JSON-DOM/JsonPendingMember.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonPendingStack.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Korvel::Serialization::JSON {

// Builds the document tree; parseError raises Error "JSON parse error". The elements of the
// arrays and the members of the objects being parsed wait on stacks, innermost last, until
// their container is finished, so that each is filled at once, at its final size. A builder
// serves one parse at a time, and more in turn after a reset.
class JsonDomBuilder final : public JsonBuilder {
public:
    // Readies the builder for the next parse: whatever a failed one left pending is dropped.
    // Stacks keep their storage up to keptStackBytes each, so that a run of small documents
    // allocates nothing for them, and a huge document holds no memory once it is parsed.
    void reset();
    static constexpr std::uint64_t keptStackBytes = 64 * 1024;

    // Arrays and dictionaries are made when their contents are known, so that each is made at
    // its size, in one allocation where it fits. The small operations are here, for the parser
    // to take them in line.
    JsonValue newArray() override
    {
        elementStarts_.push(pendingElements_.size());
        return JsonValue();
    }
    void finishArray(JsonValue& array) override;
    void append(JsonValue& element, JsonValue&) override { pendingElements_.push(std::move(element)); }
    JsonValue newObject() override
    {
        openObjects_.push(pendingMembers_.size(), pendingKeyText_.size());
        return JsonValue();
    }
    void finishObject(JsonValue& object) override;
    // A key that lasts the parse is kept where it is; the bytes of any other go on the key
    // text stack, so that the parser needs no copy of its own. Taken in line by the parser, once
    // per member (a call costs more than the push), with the copying branch kept out of line.
    [[gnu::always_inline]] void put(
        const char* keyBytes, std::size_t keyLength, bool keyLastsTheParse, JsonValue& value, JsonValue&) override
    {
        if (keyLastsTheParse) {
            pendingMembers_.push(std::uint64_t{0}, std::uint64_t{keyLength}, std::move(value), keyBytes);
            return;
        }
        putCopyingKey(keyBytes, keyLength, value);
    }
    JsonValue newInteger(std::int64_t value) override { return JsonValue::integer(value); }
    JsonValue newUnsigned(std::uint64_t value) override { return JsonValue::unsignedInteger(value); }
    JsonValue newNil() override { return JsonValue(); }
    JsonValue newBoolean(bool value) override { return JsonValue::boolean(value); }
    JsonValue newFloat(double value) override { return JsonValue::floatingPoint(value); }
    JsonValue newString(const char* bytes, std::size_t length) override
    {
        return JsonValue::string(Basl::String::fromBytes(bytes, length));
    }
    [[noreturn]] JsonValue parseError() override;

private:
    void putCopyingKey(const char* keyBytes, std::size_t keyLength, JsonValue& value);

    // Where an open object's members and the bytes of their keys start on their stacks.
    struct OpenObject {
        std::uint64_t firstMember = 0;
        std::uint64_t firstKeyByte = 0;
    };

    JsonPendingStack<JsonValue> pendingElements_;
    JsonPendingStack<JsonPendingMember> pendingMembers_;
    std::string pendingKeyText_;
    // Where each open array's elements start on their stack.
    JsonPendingStack<std::uint64_t> elementStarts_;
    JsonPendingStack<OpenObject> openObjects_;
};

} // namespace Korvel::Serialization::JSON
