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

} // namespace Korvel::Serialization::JSON
