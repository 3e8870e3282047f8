#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Assertion.hpp"
#include "Korvel.Core/ControlBlock.hpp"

#include <utility>

namespace Korvel::Serialization::JSON {

JsonArray::JsonArray(const JsonArray& other) : Core::Object(other)
{
    const std::span<const JsonValue> elements = other.elements();
    elements_.reserveExactly(elements.size());
    for (const JsonValue& element : elements) {
        elements_.add(element);
    }
}

JsonArray& JsonArray::operator=(const JsonArray& other)
{
    if (this != &other) {
        JsonArray copy(other);
        releaseElements();
        elements_ = std::move(copy.elements_);
    }
    return *this;
}

JsonArray::~JsonArray()
{
    releaseElements();
}

void JsonArray::operator delete(JsonArray* array, std::destroying_delete_t)
{
    const bool sharesControlBlockMemory = array->sharesControlBlockMemory_;
    array->~JsonArray();
    if (!sharesControlBlockMemory) {
        Core::Object::operator delete(array);
    }
}

Core::SharedPointer<JsonArray> JsonArray::newSharedFilledWith(JsonValue* elements, std::size_t count)
{
    // Control block, array, elements; each part's size keeps the next one aligned.
    static_assert(sizeof(Core::ControlBlock) % alignof(JsonArray) == 0);
    static_assert(sizeof(JsonArray) % alignof(JsonValue) == 0);
    // The count of values already in memory cannot overflow as a byte size.
    // Not zeroed: the control block, the array and every element are constructed below.
    void* memory =
        Core::allocateUninitializedOrAbort(sizeof(Core::ControlBlock) + sizeof(JsonArray) + count * sizeof(JsonValue));
    auto* array = ::new (static_cast<char*>(memory) + sizeof(Core::ControlBlock)) JsonArray();
    auto* block = ::new (memory) Core::ControlBlock{{1}, {1}, array};
    array->sharesControlBlockMemory_ = true;
    if (count != 0) {
        auto* builtIn = reinterpret_cast<JsonValue*>(array + 1);
        for (std::size_t i = 0; i < count; ++i) {
            ::new (static_cast<void*>(builtIn + i)) JsonValue(std::move(elements[i]));
        }
        array->builtInElements_ = builtIn;
        array->builtInCount_ = count;
    }
    // Made as exactly a JsonArray: the call needs no look-up.
    array->JsonArray::initialize();
    return Core::SharedPointer<JsonArray>(Core::adoptReference, block, array);
}

const JsonValue& JsonArray::at(std::size_t index) const
{
    if (index >= size()) {
        Core::raiseGeneratedCheckFailure();
    }
    return elements().data()[index];
}

JsonValue& JsonArray::at(std::size_t index)
{
    if (index >= size()) {
        Core::raiseGeneratedCheckFailure();
    }
    return builtInElements_ != nullptr ? builtInElements_[index] : elements_.data()[index];
}

void JsonArray::append(const JsonValue& element)
{
    // The element may be one of the built-in ones, which the move to own storage leaves Nil.
    JsonValue copy(element);
    append(std::move(copy));
}

void JsonArray::append(JsonValue&& element)
{
    if (builtInElements_ != nullptr) {
        ownElements();
    }
    elements_.add(std::move(element));
}

void JsonArray::appendAll(JsonValue* elements, std::size_t count)
{
    if (builtInElements_ != nullptr) {
        ownElements();
    }
    elements_.reserveExactly(Core::sizeSumOrAbort(elements_.size(), count));
    for (std::size_t i = 0; i < count; ++i) {
        elements_.add(std::move(elements[i]));
    }
}

// Exactly full, as a vector filled at its final size is: growth from here follows its rule.
void JsonArray::ownElements()
{
    Basl::Vector<JsonValue> owned;
    owned.reserveExactly(builtInCount_);
    for (std::uint64_t i = 0; i < builtInCount_; ++i) {
        owned.add(std::move(builtInElements_[i]));
    }
    releaseElements();
    elements_ = std::move(owned);
}

void JsonArray::releaseElements()
{
    if (builtInElements_ != nullptr) {
        for (std::uint64_t i = 0; i < builtInCount_; ++i) {
            builtInElements_[i].~JsonValue();
        }
        builtInElements_ = nullptr;
        builtInCount_ = 0;
    }
    elements_.finalize();
}

} // namespace Korvel::Serialization::JSON
