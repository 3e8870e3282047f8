/*
 * Copies values and reads them back as the type a caller asks for. A copy constructs the payload
 * that the kind names, and copy assignment goes through such a copy and then the inline move. The
 * strict readers check the kind before touching the union, while the number readers convert
 * between numeric kinds. The vector and matrix readers fetch the array through asArray and lay its
 * converted elements over a fallback.
 */
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

namespace {

// The negative-integer checks report where they sit in the value code, as callers' logs expect.
constexpr char negativeCheck64[] = "Assertion x >= 0 FAILED in JSON-DOM\\Value:17:22";
// Reported through asUInt32, the one above through asUnsigned; only the position in the text tells
// them apart.
constexpr char negativeCheck32[] = "Assertion x >= 0 FAILED in JSON-DOM\\Value:34:22";

template <std::size_t N>
std::uint64_t nonNegativeMagnitude(const JsonValue& value, const char (&failure)[N])
{
    switch (value.kind()) {
    case JsonValueKind::Integer: {
        const std::int64_t x = value.asInteger();
        if (x < 0) {
            Core::raiseAssertionFailure(failure);
        }
        // Without the check above, -1 would turn into 2^64 - 1 here.
        return static_cast<std::uint64_t>(x);
    }
    case JsonValueKind::Unsigned: return value.asUnsigned();
    default: Core::raiseUnreachableCase();
    }
}

// The unnamed pointer is never read: its type picks the overload, so that withElements converts to
// its component type.
float numberAs(const JsonValue& value, float*)
{
    return value.asFloat32();
}

double numberAs(const JsonValue& value, double*)
{
    return value.asFloat64();
}

// Overwrites the fallback's members in the order listed, stopping at the shorter of list and
// array: [5, 6] over (1, 2, 3) gives (5, 6, 3). An element that is not a number raises
// UnreachableCase.
template <class Vector, class Component, std::size_t N>
Vector withElements(const JsonValue& value, Vector result, Component Vector::*const (&members)[N])
{
    const JsonArray& elements = *value.asArray();
    for (std::size_t k = 0; k < N && k < elements.size(); ++k) {
        result.*members[k] = numberAs(elements.at(k), static_cast<Component*>(nullptr));
    }
    return result;
}

} // namespace

// The payload starts as a plain word, so the copy constructs into storage that holds no live
// string or pointer.
JsonValue::JsonValue(const JsonValue& other) : kind_(other.kind_), unsigned_(0)
{
    copyPayloadFrom(other);
}

// Copied first, for the same reason as the move below.
JsonValue& JsonValue::operator=(const JsonValue& other)
{
    if (this != &other) {
        JsonValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Expects kind_ to be set to other's kind and the payload to be raw.
void JsonValue::copyPayloadFrom(const JsonValue& other)
{
    // Strings and pointers need placement new: assigning would treat the raw bytes as a live
    // object to release.
    switch (other.kind_) {
    case JsonValueKind::String: new (&string_) Basl::String(other.string_); break;
    case JsonValueKind::Array: new (&array_) Core::SharedPointer<JsonArray>(other.array_); break;
    case JsonValueKind::Object: new (&object_) Core::SharedPointer<JsonDictionary>(other.object_); break;
    // The remaining kinds own nothing, so one word carries them all.
    default: unsigned_ = other.unsigned_; break;
    }
}

// Has to run before a union member is read, as the union does not record which one is live.
void JsonValue::requireKind(JsonValueKind kind) const
{
    if (kind_ != kind) {
        Core::raiseBadVariantAccess();
    }
}

bool JsonValue::asBoolean() const
{
    requireKind(JsonValueKind::Boolean);
    return boolean_;
}

std::int64_t JsonValue::asInteger() const
{
    requireKind(JsonValueKind::Integer);
    return integer_;
}

const Basl::String& JsonValue::asString() const
{
    requireKind(JsonValueKind::String);
    return string_;
}

const Core::SharedPointer<JsonArray>& JsonValue::asArray() const
{
    requireKind(JsonValueKind::Array);
    // The reference is to this value's own pointer; a caller that outlives the value needs a copy,
    // which shares the array.
    return array_;
}

const Core::SharedPointer<JsonDictionary>& JsonValue::asObject() const
{
    requireKind(JsonValueKind::Object);
    return object_;
}

std::uint64_t JsonValue::asUnsigned() const
{
    if (kind_ == JsonValueKind::Unsigned) {
        return unsigned_;
    }
    return nonNegativeMagnitude(*this, negativeCheck64);
}

std::uint32_t JsonValue::asUInt32() const
{
    if (kind_ == JsonValueKind::Unsigned) {
        return static_cast<std::uint32_t>(unsigned_);
    }
    // The sign is checked on all 64 bits before the cut: -1 raises, while 4294967296 gives 0.
    return static_cast<std::uint32_t>(nonNegativeMagnitude(*this, negativeCheck32));
}

float JsonValue::asFloat32() const
{
    switch (kind_) {
    // Rounds beyond 2^24: 16777217 reads as 16777216.
    case JsonValueKind::Integer: return static_cast<float>(integer_);
    case JsonValueKind::Unsigned: return static_cast<float>(unsigned_);
    case JsonValueKind::Float: return static_cast<float>(float_);
    default: Core::raiseUnreachableCase();
    }
}

double JsonValue::asFloat64() const
{
    switch (kind_) {
    case JsonValueKind::Integer: return static_cast<double>(integer_);
    case JsonValueKind::Unsigned: return static_cast<double>(unsigned_);
    case JsonValueKind::Float: return float_;
    default: Core::raiseUnreachableCase();
    }
}

Graphics::Math::Float3 JsonValue::asFloat3Or(const Graphics::Math::Float3& fallback) const
{
    using Graphics::Math::Float3;
    static constexpr float Float3::*members[] = {&Float3::x, &Float3::y, &Float3::z};
    return withElements(*this, fallback, members);
}

Graphics::Math::Float4 JsonValue::asFloat4Or(const Graphics::Math::Float4& fallback) const
{
    using Graphics::Math::Float4;
    static constexpr float Float4::*members[] = {&Float4::x, &Float4::y, &Float4::z, &Float4::w};
    return withElements(*this, fallback, members);
}

Float64x4 JsonValue::asFloat64x4Or(const Float64x4& fallback) const
{
    static constexpr double Float64x4::*members[] = {&Float64x4::x, &Float64x4::y, &Float64x4::z, &Float64x4::w};
    return withElements(*this, fallback, members);
}

// Has its own loop because withElements reaches members one level deep, and a matrix element lies
// two levels down.
Graphics::Math::Float4x4 JsonValue::asFloat4x4Or(const Graphics::Math::Float4x4& fallback) const
{
    using Graphics::Math::Float4;
    using Graphics::Math::Float4x4;
    static constexpr Float4 Float4x4::*columns[] = {&Float4x4::c0, &Float4x4::c1, &Float4x4::c2, &Float4x4::c3};
    static constexpr float Float4::*rows[] = {&Float4::x, &Float4::y, &Float4::z, &Float4::w};
    const JsonArray& elements = *asArray();
    Float4x4 result = fallback;
    for (std::size_t k = 0; k < 16 && k < elements.size(); ++k) {
        // Element 6 goes to column 6 / 4 = 1, row 6 % 4 = 2, which is c1.z.
        result.*columns[k / 4].*rows[k % 4] = elements.at(k).asFloat32();
    }
    return result;
}

} // namespace Korvel::Serialization::JSON
