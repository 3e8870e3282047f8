#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstddef>
#include <cstdint>

namespace Korvel::Serialization::JSON {

// The elements of an array value, shared by every copy of that value.
class JsonArray : public Core::Object {
    KORVEL_ROOT_CLASS(JsonArray)

public:
    std::size_t size() const { return elements_.size(); }

    // An index not below the size raises AssertionFailure.
    const JsonValue& at(std::size_t index) const;
    JsonValue& at(std::size_t index);
    std::uint64_t unsignedAt(std::size_t index) const { return at(index).asUnsigned(); }

    void append(const JsonValue& element) { elements_.add(element); }
    void append(JsonValue&& element) { elements_.add(std::move(element)); }
    // Appends the elements in order, taking them over; room for all of them is made at once,
    // so a parsed array holds no spare capacity.
    void appendAll(JsonValue* elements, std::size_t count);

    const Basl::Vector<JsonValue>& elements() const { return elements_; }

private:
    Basl::Vector<JsonValue> elements_;
};

} // namespace Korvel::Serialization::JSON
