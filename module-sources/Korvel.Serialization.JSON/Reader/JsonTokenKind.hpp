#pragma once

#include <cstdint>

namespace Korvel::Serialization::JSON {

// What one call of the tokenizer found; None is only used by the parser for "no pending token".
enum class JsonTokenKind : std::uint8_t {
    None = 0,
    End = 1,
    Error = 2,
    BeginObject = 3,
    EndObject = 4,
    BeginArray = 5,
    EndArray = 6,
    Comma = 7,
    Colon = 8,
    Identifier = 9,
    HexadecimalInteger = 10,
    DecimalInteger = 11,
    Float = 12,
    String = 13,
};

} // namespace Korvel::Serialization::JSON
