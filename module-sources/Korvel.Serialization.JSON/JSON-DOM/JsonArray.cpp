#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"

#include "Korvel.Core/Assertion.hpp"

namespace Korvel::Serialization::JSON {

const JsonValue& JsonArray::at(std::size_t index) const
{
    if (index >= elements_.size()) {
        Core::raiseGeneratedCheckFailure();
    }
    return elements_.data()[index];
}

JsonValue& JsonArray::at(std::size_t index)
{
    if (index >= elements_.size()) {
        Core::raiseGeneratedCheckFailure();
    }
    return elements_.data()[index];
}

void JsonArray::appendAll(JsonValue* elements, std::size_t count)
{
    elements_.reserveExactly(elements_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        elements_.add(std::move(elements[i]));
    }
}

} // namespace Korvel::Serialization::JSON
