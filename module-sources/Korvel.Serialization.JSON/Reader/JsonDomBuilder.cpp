#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"

#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

void JsonDomBuilder::finishArray(JsonValue& array)
{
    const std::uint64_t start = elementStarts_.last();
    // The value newArray gave is still Nil: the array value is made in its place.
    array.~JsonValue();
    ::new (static_cast<void*>(&array)) JsonValue(JsonValue::array(
        JsonArray::newSharedFilledWith(pendingElements_.data() + start, pendingElements_.size() - start)));
    // Each element was moved into the array.
    pendingElements_.dropMovedFrom(start);
    elementStarts_.truncate(elementStarts_.size() - 1);
}

void JsonDomBuilder::finishObject(JsonValue& object)
{
    const OpenObject open = openObjects_.last();
    // The value newObject gave is still Nil: the object value is made in its place.
    object.~JsonValue();
    ::new (static_cast<void*>(&object)) JsonValue(JsonValue::object(JsonDictionary::newSharedFilledWith(
        pendingKeyText_.data(), pendingMembers_.data() + open.firstMember, pendingMembers_.size() - open.firstMember)));
    // Each member's value was moved into the dictionary.
    pendingMembers_.dropMovedFrom(open.firstMember);
    if (pendingKeyText_.size() != open.firstKeyByte) {
        pendingKeyText_.resize(open.firstKeyByte);
    }
    openObjects_.truncate(openObjects_.size() - 1);
}

void JsonDomBuilder::putCopyingKey(const char* keyBytes, std::size_t keyLength, JsonValue& value)
{
    const std::uint64_t keyOffset = pendingKeyText_.size();
    pendingKeyText_.append(keyBytes, keyLength);
    pendingMembers_.push(keyOffset, std::uint64_t{keyLength}, std::move(value));
}

void JsonDomBuilder::reset()
{
    pendingElements_.empty(keptStackBytes);
    pendingMembers_.empty(keptStackBytes);
    elementStarts_.empty(keptStackBytes);
    openObjects_.empty(keptStackBytes);
    pendingKeyText_.clear();
    if (pendingKeyText_.capacity() > keptStackBytes) {
        pendingKeyText_.shrink_to_fit();
    }
}

JsonValue JsonDomBuilder::parseError()
{
    Core::raiseError("JSON parse error");
}

} // namespace Korvel::Serialization::JSON
