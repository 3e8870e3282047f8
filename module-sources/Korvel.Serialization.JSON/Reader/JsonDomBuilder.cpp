#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include <utility>

namespace Korvel::Serialization::JSON {

JsonValue JsonDomBuilder::newArray()
{
    return JsonValue::array(Core::makeSharedObject<JsonArray>());
}

void JsonDomBuilder::finishArray(JsonValue&) {}

void JsonDomBuilder::append(JsonValue& element, JsonValue& array)
{
    array.asArray()->append(std::move(element));
}

JsonValue JsonDomBuilder::newObject()
{
    return JsonValue::object(Core::makeSharedObject<JsonDictionary>());
}

void JsonDomBuilder::finishObject(JsonValue&) {}

void JsonDomBuilder::put(Basl::String& key, JsonValue& value, JsonValue& object)
{
    object.asObject()->put(std::move(key), std::move(value));
}

JsonValue JsonDomBuilder::newInteger(std::int64_t value)
{
    return JsonValue::integer(value);
}

JsonValue JsonDomBuilder::newUnsigned(std::uint64_t value)
{
    return JsonValue::unsignedInteger(value);
}

JsonValue JsonDomBuilder::newNil()
{
    return JsonValue();
}

JsonValue JsonDomBuilder::newBoolean(bool value)
{
    return JsonValue::boolean(value);
}

JsonValue JsonDomBuilder::newFloat(double value)
{
    return JsonValue::floatingPoint(value);
}

JsonValue JsonDomBuilder::newString(const char* bytes, std::size_t length)
{
    return JsonValue::string(Basl::String::fromBytes(bytes, length));
}

JsonValue JsonDomBuilder::parseError()
{
    Core::raiseError("JSON parse error");
}

} // namespace Korvel::Serialization::JSON
