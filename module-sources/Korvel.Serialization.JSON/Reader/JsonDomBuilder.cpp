#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"

#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include <utility>

namespace Korvel::Serialization::JSON {

// Arrays and dictionaries are made when their contents are known, so that each is made at its
// size, in one allocation where it fits.
JsonValue JsonDomBuilder::newArray()
{
    elementStarts_.add(pendingElements_.size());
    return JsonValue();
}

void JsonDomBuilder::finishArray(JsonValue& array)
{
    const std::uint64_t start = elementStarts_.last();
    array = JsonValue::array(
        JsonArray::newSharedFilledWith(pendingElements_.data() + start, pendingElements_.size() - start));
    pendingElements_.resize(start);
    elementStarts_.resize(elementStarts_.size() - 1);
}

void JsonDomBuilder::append(JsonValue& element, JsonValue&)
{
    pendingElements_.add(std::move(element));
}

JsonValue JsonDomBuilder::newObject()
{
    memberStarts_.add(pendingMembers_.size());
    return JsonValue();
}

void JsonDomBuilder::finishObject(JsonValue& object)
{
    const std::uint64_t start = memberStarts_.last();
    object = JsonValue::object(
        JsonDictionary::newSharedFilledWith(pendingMembers_.data() + start, pendingMembers_.size() - start));
    pendingMembers_.resize(start);
    memberStarts_.resize(memberStarts_.size() - 1);
}

void JsonDomBuilder::put(Basl::String& key, JsonValue& value, JsonValue&)
{
    pendingMembers_.add(JsonDictionaryEntry{std::move(key), std::move(value)});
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
