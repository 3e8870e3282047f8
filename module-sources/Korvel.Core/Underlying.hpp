// The number behind a typed vocabulary, for hashes, tables and the interfaces that carry plain
// numbers.
#pragma once

#include <type_traits>

namespace Korvel::Core {

template <class Enumeration>
requires std::is_enum_v<Enumeration>
constexpr std::underlying_type_t<Enumeration> toUnderlying(Enumeration value)
{
    return static_cast<std::underlying_type_t<Enumeration>>(value);
}

} // namespace Korvel::Core
