#pragma once

#include "Korvel.Core/Error.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <string>
#include <string_view>

namespace Korvel::Serialization::JSON::Testing {

// A compact, exact rendering of a value: null, true, false, u7 (Unsigned), i-7 (Integer),
// f1.5 (Float, 17 digits), "text" (bytes outside printable ASCII as \xNN), [a,b] and
// {"key":value} with members in slot order.
std::string describe(const JsonValue& value);

// The rendering of the value that parse() returns, or "error: <message>" for Error,
// "unsupported: <message>" for UnsupportedFeature.
template <class Parse>
std::string outcomeOf(Parse&& parse)
{
    try {
        return describe(parse());
    } catch (const Core::UnsupportedFeature& unsupported) {
        return "unsupported: " + std::string(unsupported.messageView());
    } catch (const Core::Error& error) {
        return "error: " + std::string(error.messageView());
    }
}

// outcomeOf parsing the text through each entry point.
std::string outcomeFromBuffer(std::string_view text);
std::string outcomeFromStream(std::string_view text);

} // namespace Korvel::Serialization::JSON::Testing
