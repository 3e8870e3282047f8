#include "Korvel.Serialization.JSON/Reader/JsonDomBuilder.hpp"

#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include <utility>

namespace Korvel::Serialization::JSON {

void JsonDomBuilder::finishArray(JsonValue& array)
{
    const std::uint64_t start = elementStarts_.last();
    array = JsonValue::array(
        JsonArray::newSharedFilledWith(pendingElements_.data() + start, pendingElements_.size() - start));
    pendingElements_.truncate(start);
    elementStarts_.truncate(elementStarts_.size() - 1);
}

void JsonDomBuilder::finishObject(JsonValue& object)
{
    const OpenObject open = openObjects_.last();
    object = JsonValue::object(JsonDictionary::newSharedFilledWith(
        pendingKeyText_.data(), pendingMembers_.data() + open.firstMember, pendingMembers_.size() - open.firstMember));
    pendingMembers_.truncate(open.firstMember);
    pendingKeyText_.resize(open.firstKeyByte);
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
