#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/SharedPointer.hpp"
#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/Float64x4.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValueKind.hpp"

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

class JsonArray;
class JsonDictionary;

// One value of a parsed document. Strings are owned; arrays and objects are shared, so copies
// of an array or object value see the same container. A default value is Nil.
class JsonValue {
public:
    JsonValue() noexcept : kind_(JsonValueKind::Nil), unsigned_(0) { }
    JsonValue(const JsonValue& other);
    // Values without a payload of their own are moved inline, as are the string and container
    // payloads, whose moves are word copies; the source is left Nil.
    JsonValue(JsonValue&& other) noexcept : kind_(other.kind_), unsigned_(0) { movePayloadFrom(other); }
    JsonValue& operator=(const JsonValue& other);
    // The source is taken first: it may live inside the container that this value releases.
    JsonValue& operator=(JsonValue&& other) noexcept
    {
        if (this != &other) {
            JsonValue taken(std::move(other));
            destroyPayload();
            kind_ = taken.kind_;
            movePayloadFrom(taken);
        }
        return *this;
    }
    ~JsonValue()
    {
        if (kind_ >= JsonValueKind::String) {
            destroyPayload();
        }
    }

    static JsonValue boolean(bool value)
    {
        JsonValue result(JsonValueKind::Boolean);
        result.boolean_ = value;
        return result;
    }
    static JsonValue integer(std::int64_t value)
    {
        JsonValue result(JsonValueKind::Integer);
        result.integer_ = value;
        return result;
    }
    static JsonValue unsignedInteger(std::uint64_t value)
    {
        JsonValue result(JsonValueKind::Unsigned);
        result.unsigned_ = value;
        return result;
    }
    static JsonValue floatingPoint(double value)
    {
        JsonValue result(JsonValueKind::Float);
        result.float_ = value;
        return result;
    }
    static JsonValue string(Basl::String value)
    {
        JsonValue result(JsonValueKind::String);
        new (&result.string_) Basl::String(std::move(value));
        return result;
    }
    static JsonValue array(Core::SharedPointer<JsonArray> value)
    {
        JsonValue result(JsonValueKind::Array);
        new (&result.array_) Core::SharedPointer<JsonArray>(std::move(value));
        return result;
    }
    static JsonValue object(Core::SharedPointer<JsonDictionary> value)
    {
        JsonValue result(JsonValueKind::Object);
        new (&result.object_) Core::SharedPointer<JsonDictionary>(std::move(value));
        return result;
    }

    JsonValueKind kind() const { return kind_; }

    // Kind-checked reads: a value of another kind raises BadVariantAccess.
    bool asBoolean() const;
    std::int64_t asInteger() const;
    const Basl::String& asString() const;
    const Core::SharedPointer<JsonArray>& asArray() const;
    const Core::SharedPointer<JsonDictionary>& asObject() const;

    // Integer (not negative) or Unsigned; any other kind raises UnreachableCase.
    std::uint64_t asUnsigned() const;
    // As asUnsigned, then the low 32 bits without a range check.
    std::uint32_t asUInt32() const;
    // Any number kind; any other kind raises UnreachableCase.
    float asFloat32() const;
    double asFloat64() const;

    // Array readers: the default with its first components replaced by the array's elements
    // (further elements are ignored). The matrix is listed column after column.
    Graphics::Math::Float3 asFloat3Or(const Graphics::Math::Float3& fallback) const;
    Graphics::Math::Float4 asFloat4Or(const Graphics::Math::Float4& fallback) const;
    Float64x4 asFloat64x4Or(const Float64x4& fallback) const;
    Graphics::Math::Float4x4 asFloat4x4Or(const Graphics::Math::Float4x4& fallback) const;

private:
    explicit JsonValue(JsonValueKind kind) noexcept : kind_(kind), unsigned_(0) { }
    void requireKind(JsonValueKind kind) const;
    void destroyPayload() noexcept
    {
        switch (kind_) {
        case JsonValueKind::String: string_.~String(); break;
        case JsonValueKind::Array: array_.~SharedPointer(); break;
        case JsonValueKind::Object: object_.~SharedPointer(); break;
        default: break;
        }
        kind_ = JsonValueKind::Nil;
        unsigned_ = 0;
    }
    void copyPayloadFrom(const JsonValue& other);
    // Every payload moves by copying its words, whatever its kind: a string or a shared pointer
    // holds nothing that points at itself, and the source, now Nil, never touches its old
    // payload again. No branch on the kind, which a document varies at random.
    void movePayloadFrom(JsonValue& other) noexcept
    {
        static_assert(sizeof(Basl::String) >= sizeof(Core::SharedPointer<JsonArray>));
        std::memcpy(static_cast<void*>(&string_), static_cast<const void*>(&other.string_), sizeof(Basl::String));
        other.kind_ = JsonValueKind::Nil;
        other.unsigned_ = 0;
    }

    JsonValueKind kind_;
    union {
        bool boolean_;
        std::int64_t integer_;
        std::uint64_t unsigned_;
        double float_;
        Basl::String string_;
        Core::SharedPointer<JsonArray> array_;
        Core::SharedPointer<JsonDictionary> object_;
    };
};

} // namespace Korvel::Serialization::JSON
