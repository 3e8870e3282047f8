#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

namespace Korvel::Serialization::JSON {

// One slot of a dictionary's table; a free slot holds an empty key and a Nil value.
struct JsonDictionarySlot {
    bool occupied = false;
    Basl::String key;
    JsonValue value;
};

} // namespace Korvel::Serialization::JSON
