#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Stream.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

namespace Korvel::Serialization::JSON {

// Parse the first JSON value of the text and build its document. Errors are raised: Error
// "JSON parse error" for text that breaks the grammar, UnsupportedFeature for a backslash-u
// escape. What follows the first value is not examined.
JsonValue parseJsonFromBuffer(const Basl::String& bytes);

// The same, reading the stream one byte at a time; the stream is left one byte behind a number
// or a word and right behind anything else. The caller keeps and closes the stream.
JsonValue parseJsonFromStream(Core::Stream& stream);

} // namespace Korvel::Serialization::JSON
