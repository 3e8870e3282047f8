#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <utility>

namespace Korvel::Serialization::JSON {

// One slot of a dictionary's table; a free slot holds an empty key and a Nil value. Copies and
// moves carry the occupied mark along with the entry.
struct JsonDictionarySlot {
    Basl::String key;
    JsonValue value;

    JsonDictionarySlot() = default;
    JsonDictionarySlot(const JsonDictionarySlot& other) : key(other.key), value(other.value)
    {
        value.slotOccupied_ = other.occupied();
    }
    JsonDictionarySlot(JsonDictionarySlot&& other) noexcept
        : key(std::move(other.key)), value(std::move(other.value))
    {
        value.slotOccupied_ = other.occupied();
    }
    JsonDictionarySlot& operator=(const JsonDictionarySlot& other)
    {
        key = other.key;
        value = other.value;
        value.slotOccupied_ = other.occupied();
        return *this;
    }
    JsonDictionarySlot& operator=(JsonDictionarySlot&& other) noexcept
    {
        key = std::move(other.key);
        value = std::move(other.value);
        value.slotOccupied_ = other.occupied();
        return *this;
    }
    ~JsonDictionarySlot() = default;

    bool occupied() const { return value.slotOccupied_; }
    void markOccupied() { value.slotOccupied_ = true; }
};

static_assert(sizeof(JsonDictionarySlot) == 56);

} // namespace Korvel::Serialization::JSON
