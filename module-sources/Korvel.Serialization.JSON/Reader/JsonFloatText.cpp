#include "Korvel.Serialization.JSON/Reader/JsonFloatText.hpp"

#include "Korvel.Core/NumberParsing.hpp"

#include <charconv>
#include <system_error>

namespace Korvel::Serialization::JSON {

double jsonFloatFromText(const char* text, std::size_t length)
{
    // The buffer reader keeps a leading "+", which from_chars does not take.
    const char* first = length > 0 && text[0] == '+' ? text + 1 : text;
    const char* last = text + length;
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc() && result.ptr == last) {
        return value;
    }
    // Overflow and underflow: strtod's infinity, zero or denormal, whatever from_chars reports.
    return Core::parseDouble(text, length);
}

} // namespace Korvel::Serialization::JSON
