#pragma once

#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstdint>

namespace Korvel::Serialization::JSON {

// A member of an object being parsed: its key as a run of bytes in the builder's key text (or
// elsewhere, where keyBytes says), and its value, until the dictionary is made with all of
// them at once.
struct JsonPendingMember {
    std::uint64_t keyOffset = 0;
    std::uint64_t keyLength = 0;
    JsonValue value;
    const char* keyBytes = nullptr;

    const char* keyIn(const char* keyText) const { return keyBytes != nullptr ? keyBytes : keyText + keyOffset; }
};

} // namespace Korvel::Serialization::JSON
