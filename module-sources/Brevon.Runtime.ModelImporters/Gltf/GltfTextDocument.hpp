// The JSON text of a glTF file, parsed as the importer parses it. The rest of the stream is read
// whole, in one block of its known size, and parsed in memory: the same values and errors as
// parsing the stream itself, at the speed of the buffer parser.
#pragma once

#include "Korvel.Core/Stream.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

namespace Brevon::Runtime {

// A stream that cannot tell its size, or whose size the heap cannot supply, is parsed as a
// stream. A read that fails part way ends the text there, as it ends a stream's.
Korvel::Serialization::JSON::JsonValue parseGltfTextDocument(Korvel::Core::Stream& stream);

} // namespace Brevon::Runtime
