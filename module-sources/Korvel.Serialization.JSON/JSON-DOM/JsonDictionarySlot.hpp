#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

namespace Korvel::Serialization::JSON {

// One slot of a dictionary's table; a free slot holds an empty key and a Nil value.
struct JsonDictionarySlot {
    Basl::String key;
    JsonValue value;

    bool occupied() const { return value.slotOccupied_; }
    void markOccupied() { value.slotOccupied_ = true; }
};

static_assert(sizeof(JsonDictionarySlot) == 56);

} // namespace Korvel::Serialization::JSON
