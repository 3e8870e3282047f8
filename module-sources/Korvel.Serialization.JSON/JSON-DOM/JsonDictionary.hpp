#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/Float64x4.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionaryEntry.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonPendingMember.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonValue.hpp"

#include <cstddef>
#include <cstdint>
#include <new>

namespace Korvel::Serialization::JSON {

class JsonArray;

// The members of an object value: an open-addressing table with linear probing, keyed by byte
// strings. Entries are never removed; the table grows to twice its slots (at least 16) on the
// insertion that leaves fewer than a quarter of them free. Iteration follows the slots, so its
// order depends on the keys and the insertion history, not on the document.
class JsonDictionary : public Core::Object {
    KORVEL_ROOT_CLASS(JsonDictionary)

public:
    JsonDictionary() = default;
    // Copies keep every slot where it is; a moved-from dictionary has no slots.
    JsonDictionary(const JsonDictionary& other);
    JsonDictionary(JsonDictionary&& other) noexcept;
    JsonDictionary& operator=(const JsonDictionary& other);
    JsonDictionary& operator=(JsonDictionary&& other) noexcept;
    ~JsonDictionary() override;

    // A shared dictionary with the members put in turn, their values taken over: the outcome
    // of that many puts. Its control block, the dictionary and the bytes of every key share one
    // heap block, and so does a table of 16 slots for up to 12 members (what 16 slots take
    // before they grow): a parsed object costs one allocation rather than two for each key and
    // three more. Keys are found at keyText plus their offset, unless they come with their
    // bytes. It counts as makeSharedObject's would.
    static Core::SharedPointer<JsonDictionary> newSharedFilledWith(
        const char* keyText, JsonPendingMember* members, std::size_t memberCount);
    static constexpr std::size_t maximumEntriesOfOneBlock = 12;

    // Frees the memory only when the dictionary has it to itself; one made with its control
    // block leaves it to the block's release.
    static void operator delete(JsonDictionary* dictionary, std::destroying_delete_t);
    // Undoes a plain allocation whose construction failed.
    static void operator delete(void* memory) { Core::Object::operator delete(memory); }

    std::uint64_t count() const { return count_; }
    std::size_t slotCount() const { return slotCount_; }

    // True when the key was new; an existing key keeps its slot and gets a copy of the value.
    bool put(const Basl::String& key, const JsonValue& value);
    bool put(Basl::String&& key, JsonValue&& value);
    // Puts each of the entries in turn, taking them over, with the same outcome as that many
    // puts; room for all of them is made at once, so a parsed object holds no spare entries.
    void putAll(JsonDictionaryEntry* entries, std::size_t entryCount);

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
            if (const std::uint32_t entry = slots_[i]; entry != 0) {
                visit(entries_[entry - 1].key, entries_[entry - 1].value);
            }
        }
    }

private:
    std::size_t findSlot(const char* key, std::size_t length, std::uint64_t hash) const;
    void grow();
    void reallocate(std::size_t slotCount, std::size_t entryCapacity);
    void releaseTable();
    void takeTableOf(JsonDictionary& other) noexcept;
    void fillBuiltInTable(char* keyBytes, const char* keyText, JsonPendingMember* members, std::size_t memberCount);
    bool keyIsBuiltIn(const Basl::String& key) const
    {
        const auto bytes = reinterpret_cast<std::uintptr_t>(key.data());
        const auto first = reinterpret_cast<std::uintptr_t>(builtInKeyBytes_);
        return key.data() != nullptr && bytes >= first && bytes < first + builtInKeyLength_;
    }
    template <class Key, class Value>
    bool putEntry(Key&& key, Value&& value);

    // One block holds the slots, then the entries. A slot holds 0 when free, else one more
    // than the number of its entry; entries lie in insertion order, so only the count_ of them
    // that exist are finalized, and an unused one costs its bytes but is never touched. A
    // growth rebuilds the slots in slot order, exactly as a table of whole entries would.
    std::uint64_t count_ = 0;
    std::size_t slotCount_ = 0;
    std::size_t entryCapacity_ = 0;
    std::uint32_t* slots_ = nullptr;
    JsonDictionaryEntry* entries_ = nullptr;
    // The table that came in the dictionary's own allocation, if any: it is never freed on
    // its own, and a move copies out of it rather than taking it.
    std::uint32_t* builtInSlots_ = nullptr;
    // The key bytes that came in the dictionary's own allocation: keys over them borrow their
    // storage, which is never freed on its own; a move copies them rather than taking them.
    const char* builtInKeyBytes_ = nullptr;
    std::size_t builtInKeyLength_ = 0;
    bool sharesControlBlockMemory_ = false;
};

} // namespace Korvel::Serialization::JSON
