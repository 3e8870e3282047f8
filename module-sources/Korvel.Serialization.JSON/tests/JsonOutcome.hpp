#pragma once

#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <string>
#include <string_view>

namespace Korvel::Serialization::JSON::Testing {

// A compact, exact rendering of a value: null, true, false, u7 (Unsigned), i-7 (Integer),
// f1.5 (Float, 17 digits), "text" (bytes outside printable ASCII as \xNN), [a,b] and
// {"key":value} with members in slot order.
std::string describe(const JsonValue& value);

// The rendering of the parsed value, or "error: <message>" for Error, "unsupported" for
// UnsupportedFeature.
std::string outcomeFromBuffer(std::string_view text);
std::string outcomeFromStream(std::string_view text);

} // namespace Korvel::Serialization::JSON::Testing
