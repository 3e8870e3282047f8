#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

namespace Korvel::Serialization::JSON {

// The elements of an array value, shared by every copy of that value.
class JsonArray : public Core::Object {
    KORVEL_ROOT_CLASS(JsonArray)

public:
    JsonArray() = default;
    // Copies hold their elements in storage of their own.
    JsonArray(const JsonArray& other);
    JsonArray& operator=(const JsonArray& other);
    ~JsonArray() override;

    // A shared array that takes over the elements and holds them in one heap block with its
    // control block: a parsed array costs one allocation rather than three. Its capacity is its
    // size; the first append moves the elements to storage of their own and grows it by the
    // rule of Vector. It counts as makeSharedObject's would.
    static Core::SharedPointer<JsonArray> newSharedFilledWith(JsonValue* elements, std::size_t count);

    // Frees the memory only when the array has it to itself; one made with its control block
    // leaves it to the block's release.
    static void operator delete(JsonArray* array, std::destroying_delete_t);
    // Undoes a plain allocation whose construction failed.
    static void operator delete(void* memory) { Core::Object::operator delete(memory); }

    std::size_t size() const { return builtInElements_ != nullptr ? builtInCount_ : elements_.size(); }

    // An index not below the size raises AssertionFailure.
    const JsonValue& at(std::size_t index) const;
    JsonValue& at(std::size_t index);
    std::uint64_t unsignedAt(std::size_t index) const { return at(index).asUnsigned(); }

    void append(const JsonValue& element);
    void append(JsonValue&& element);
    // Appends the elements in order, taking them over; room for all of them is made at once.
    void appendAll(JsonValue* elements, std::size_t count);

    std::span<const JsonValue> elements() const
    {
        return builtInElements_ != nullptr ? std::span<const JsonValue>(builtInElements_, builtInCount_)
                                           : std::span<const JsonValue>(elements_.data(), elements_.size());
    }

private:
    // Moves built-in elements to storage of their own.
    void ownElements();
    void releaseElements();

    // Elements in storage of their own; empty while the elements are built in.
    Basl::Vector<JsonValue> elements_;
    // Elements that came in the array's own allocation, if any: never freed on their own.
    JsonValue* builtInElements_ = nullptr;
    std::uint64_t builtInCount_ = 0;
    bool sharesControlBlockMemory_ = false;
};

} // namespace Korvel::Serialization::JSON
