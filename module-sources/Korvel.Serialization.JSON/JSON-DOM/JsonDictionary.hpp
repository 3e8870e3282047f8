#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/Float64x4.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionarySlot.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstddef>
#include <cstdint>

namespace Korvel::Serialization::JSON {

class JsonArray;

// The members of an object value: an open-addressing table with linear probing, keyed by byte
// strings. Entries are never removed; the table grows to twice its slots (at least 16) on the
// insertion that leaves fewer than a quarter of them free. Iteration follows the slots, so its
// order depends on the keys and the insertion history, not on the document.
class JsonDictionary : public Core::Object {
    KORVEL_ROOT_CLASS(JsonDictionary)

    JsonDictionary() = default;
    // Copies keep every slot where it is; a moved-from dictionary has no slots.
    JsonDictionary(const JsonDictionary& other);
    JsonDictionary(JsonDictionary&& other) noexcept;
    JsonDictionary& operator=(const JsonDictionary& other);
    JsonDictionary& operator=(JsonDictionary&& other) noexcept;
    ~JsonDictionary() override;

    std::uint64_t count() const { return count_; }
    std::size_t slotCount() const { return slotCount_; }

    // True when the key was new; an existing key keeps its slot and gets a copy of the value.
    bool put(const Basl::String& key, const JsonValue& value);
    bool put(Basl::String&& key, JsonValue&& value);

    // The value in the key's slot, or null when the key is absent.
    const JsonValue* find(const Basl::String& key) const;

    // Required accessors raise Error "Failed to find key in dictionary" for an absent key, then
    // check the kind. The "Or" accessors give the default only for an absent key: a present
    // value of the wrong kind raises all the same.
    JsonValue at(const Basl::String& key) const;
    Basl::String getString(const Basl::String& key) const;
    Basl::String getStringOr(const Basl::String& key, const Basl::String& fallback) const;
    Core::SharedPointer<JsonArray> getArray(const Basl::String& key) const;
    Core::SharedPointer<JsonDictionary> getObject(const Basl::String& key) const;
    bool getBooleanOr(const Basl::String& key, bool fallback) const;
    std::uint64_t getUnsigned(const Basl::String& key) const;
    std::uint64_t getUnsignedOr(const Basl::String& key, std::uint64_t fallback) const;
    std::uint32_t getUInt32Or(const Basl::String& key, std::uint32_t fallback) const;
    float getFloatOr(const Basl::String& key, float fallback) const;
    Graphics::Math::Float3 getFloat3Or(const Basl::String& key, const Graphics::Math::Float3& fallback) const;
    Graphics::Math::Float4 getFloat4Or(const Basl::String& key, const Graphics::Math::Float4& fallback) const;
    Float64x4 getFloat64x4Or(const Basl::String& key, const Float64x4& fallback) const;

    // Calls visit(key, value) for every entry, in slot order.
    template <class Visit>
    void keysAndValuesDo(Visit&& visit) const
    {
        for (std::size_t i = 0; i < slotCount_; ++i) {
            const JsonDictionarySlot& slot = slots_[i];
            if (slot.occupied()) {
                visit(slot.key, slot.value);
            }
        }
    }

private:
    std::size_t findSlot(const char* key, std::size_t length, std::uint64_t hash) const;
    void grow();
    template <class Key, class Value>
    bool putEntry(Key&& key, Value&& value);

    // The table is the dictionary's own rather than a vector: only occupied slots hold
    // anything to release, so only they are finalized.
    std::uint64_t count_ = 0;
    std::size_t slotCount_ = 0;
    JsonDictionarySlot* slots_ = nullptr;
};

} // namespace Korvel::Serialization::JSON
