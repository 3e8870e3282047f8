#pragma once

#include <cstddef>

namespace Korvel::Serialization::JSON {

// The value of a float token's text, exactly as the core conversion (strtod in the C locale)
// reads it. Plain decimal texts take a correctly rounded conversion that needs no terminated
// copy; a result out of range, or any text it does not take whole, goes to the core conversion.
double jsonFloatFromText(const char* text, std::size_t length);

} // namespace Korvel::Serialization::JSON
