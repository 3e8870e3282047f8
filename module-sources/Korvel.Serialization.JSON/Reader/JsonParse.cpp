#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include "Korvel.Serialization.JSON/Reader/JsonBufferBytes.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParser.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonStreamBytes.hpp"

namespace Korvel::Serialization::JSON {

// The buffer is read directly rather than through a memory stream over it: same tokens, same
// results, without a call per byte.
JsonValue parseJsonFromBuffer(const Basl::String& bytes)
{
    JsonDomBuilder builder;
    JsonParser<JsonBufferBytes, JsonDomBuilder> parser(builder, JsonBufferBytes(bytes.data(), bytes.size()));
    return parser.parseValue();
}

JsonValue parseJsonFromStream(Core::Stream& stream)
{
    JsonDomBuilder builder;
    JsonParser<JsonStreamBytes, JsonDomBuilder> parser(builder, JsonStreamBytes(stream));
    return parser.parseValue();
}

} // namespace Korvel::Serialization::JSON
