/*
 * Numbers the kinds so that those owning a payload, String onwards, compare highest.
 */
#pragma once

#include <cstdint>

namespace Korvel::Serialization::JSON {

enum class JsonValueKind : std::uint8_t {
    Nil = 0,
    Boolean = 1,
    Integer = 2,
    Unsigned = 3,
    Float = 4,
    String = 5,
    Array = 6,
    Object = 7,
};

} // namespace Korvel::Serialization::JSON
