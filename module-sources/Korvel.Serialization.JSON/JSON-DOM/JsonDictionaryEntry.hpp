#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

namespace Korvel::Serialization::JSON {

// One member of a dictionary: its key and its value.
struct JsonDictionaryEntry {
    Basl::String key;
    JsonValue value;
};

static_assert(sizeof(JsonDictionaryEntry) == 56);

} // namespace Korvel::Serialization::JSON
