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
    openObjects_.add(OpenObject{pendingMembers_.size(), pendingKeyText_.size()});
    return JsonValue();
}

void JsonDomBuilder::finishObject(JsonValue& object)
{
    const OpenObject open = openObjects_.last();
    object = JsonValue::object(JsonDictionary::newSharedFilledWith(
        pendingKeyText_.data(), pendingMembers_.data() + open.firstMember, pendingMembers_.size() - open.firstMember));
    pendingMembers_.resize(open.firstMember);
    pendingKeyText_.resize(open.firstKeyByte);
    openObjects_.resize(openObjects_.size() - 1);
}

// The key's bytes go on the key text stack, so that the parser needs no copy of its own.
void JsonDomBuilder::put(const char* keyBytes, std::size_t keyLength, JsonValue& value, JsonValue&)
{
    const std::uint64_t keyOffset = pendingKeyText_.size();
    pendingKeyText_.append(keyBytes, keyLength);
    pendingMembers_.add(JsonPendingMember{keyOffset, keyLength, std::move(value)});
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
