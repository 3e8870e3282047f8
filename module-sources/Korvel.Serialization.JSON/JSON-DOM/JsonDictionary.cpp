#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"

#include <cstring>
#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

namespace {

JsonDictionarySlot* newTable(std::size_t slotCount)
{
    auto* table = static_cast<JsonDictionarySlot*>(
        Core::allocateZeroedOrAbort(std::uint64_t{slotCount} * sizeof(JsonDictionarySlot)));
    for (std::size_t i = 0; i < slotCount; ++i) {
        ::new (static_cast<void*>(table + i)) JsonDictionarySlot();
    }
    return table;
}

// A free slot holds an empty key and a Nil value, which own nothing: it needs no finalizing.
void releaseTable(JsonDictionarySlot* table, std::size_t slotCount)
{
    for (std::size_t i = 0; i < slotCount; ++i) {
        if (table[i].occupied()) {
            table[i].~JsonDictionarySlot();
        }
    }
    Core::freeAllocation(table);
}

bool sameKey(const Basl::String& slotKey, const char* key, std::size_t length)
{
    return slotKey.size() == length && (length == 0 || std::memcmp(slotKey.data(), key, length) == 0);
}

// The first slot from hash mod n onwards, wrapping around, that is free or holds the key;
// n when there is none (also for an empty table).
std::size_t probe(const JsonDictionarySlot* table, std::size_t n, const char* key, std::size_t length,
                  std::uint64_t hash)
{
    if (n == 0) {
        return 0;
    }
    const std::size_t start = static_cast<std::size_t>(hash % n);
    for (std::size_t i = start; i < n; ++i) {
        if (!table[i].occupied() || sameKey(table[i].key, key, length)) {
            return i;
        }
    }
    for (std::size_t i = 0; i < start; ++i) {
        if (!table[i].occupied() || sameKey(table[i].key, key, length)) {
            return i;
        }
    }
    return n;
}

// The reading of a present key's value, else the default.
template <class Result, class Read>
Result presentOr(const JsonValue* value, const Result& fallback, Read&& read)
{
    return value != nullptr ? read(*value) : fallback;
}

[[noreturn]] void raiseMissingKey()
{
    Core::raiseError("Failed to find key in dictionary");
}

} // namespace

JsonDictionary::JsonDictionary(const JsonDictionary& other) : Core::Object(other), count_(other.count_)
{
    if (other.slots_ != nullptr) {
        slots_ = static_cast<JsonDictionarySlot*>(
            Core::allocateZeroedOrAbort(std::uint64_t{other.slotCount_} * sizeof(JsonDictionarySlot)));
        for (std::size_t i = 0; i < other.slotCount_; ++i) {
            ::new (static_cast<void*>(slots_ + i)) JsonDictionarySlot(other.slots_[i]);
        }
        slotCount_ = other.slotCount_;
    }
}

JsonDictionary::JsonDictionary(JsonDictionary&& other) noexcept
    : Core::Object(other), count_(other.count_), slotCount_(std::exchange(other.slotCount_, 0)),
      slots_(std::exchange(other.slots_, nullptr))
{
}

JsonDictionary& JsonDictionary::operator=(const JsonDictionary& other)
{
    if (this != &other) {
        JsonDictionary copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonDictionary& JsonDictionary::operator=(JsonDictionary&& other) noexcept
{
    if (this != &other) {
        if (slots_ != nullptr) {
            releaseTable(slots_, slotCount_);
        }
        count_ = other.count_;
        slotCount_ = std::exchange(other.slotCount_, 0);
        slots_ = std::exchange(other.slots_, nullptr);
    }
    return *this;
}

JsonDictionary::~JsonDictionary()
{
    if (slots_ != nullptr) {
        releaseTable(slots_, slotCount_);
    }
}

std::size_t JsonDictionary::findSlot(const char* key, std::size_t length, std::uint64_t hash) const
{
    return probe(slots_, slotCount_, key, length, hash);
}

void JsonDictionary::grow()
{
    const std::size_t oldCount = slotCount_;
    const std::size_t newCount = oldCount * 2 > 16 ? oldCount * 2 : 16;
    JsonDictionarySlot* fresh = newTable(newCount);
    JsonDictionarySlot* old = slots_;
    for (std::size_t i = 0; i < oldCount; ++i) {
        if (old[i].occupied()) {
            const Basl::String& key = old[i].key;
            JsonDictionarySlot& target = fresh[probe(fresh, newCount, key.data(), key.size(), Basl::stringHash(key))];
            target.markOccupied();
            target.key = std::move(old[i].key);
            target.value = std::move(old[i].value);
        }
    }
    if (old != nullptr) {
        releaseTable(old, oldCount);
    }
    slots_ = fresh;
    slotCount_ = newCount;
}

template <class Key, class Value>
bool JsonDictionary::putEntry(Key&& key, Value&& value)
{
    const std::uint64_t hash = Basl::stringHash(key);
    std::size_t index = findSlot(key.data(), key.size(), hash);
    if (index >= slotCount_) {
        grow();
        index = findSlot(key.data(), key.size(), hash);
    }
    JsonDictionarySlot& slot = slots_[index];
    if (slot.occupied()) {
        slot.value = std::forward<Value>(value);
        return false;
    }
    slot.key = std::forward<Key>(key);
    slot.value = std::forward<Value>(value);
    slot.markOccupied();
    ++count_;
    const std::uint64_t capacity = slotCount_;
    if (capacity - count_ < capacity / 4) {
        grow();
    }
    return true;
}

bool JsonDictionary::put(const Basl::String& key, const JsonValue& value)
{
    return putEntry(key, value);
}

bool JsonDictionary::put(Basl::String&& key, JsonValue&& value)
{
    return putEntry(std::move(key), std::move(value));
}

const JsonValue* JsonDictionary::find(const Basl::String& key) const
{
    const std::size_t index = findSlot(key.data(), key.size(), Basl::stringHash(key));
    if (index >= slotCount_ || !slots_[index].occupied()) {
        return nullptr;
    }
    return &slots_[index].value;
}

JsonValue JsonDictionary::at(const Basl::String& key) const
{
    const JsonValue* value = find(key);
    if (value == nullptr) {
        raiseMissingKey();
    }
    return *value;
}

Basl::String JsonDictionary::getString(const Basl::String& key) const
{
    return at(key).asString();
}

Basl::String JsonDictionary::getStringOr(const Basl::String& key, const Basl::String& fallback) const
{
    return presentOr(find(key), fallback, [](const JsonValue& value) { return value.asString(); });
}

Core::SharedPointer<JsonArray> JsonDictionary::getArray(const Basl::String& key) const
{
    return at(key).asArray();
}

Core::SharedPointer<JsonDictionary> JsonDictionary::getObject(const Basl::String& key) const
{
    return at(key).asObject();
}

bool JsonDictionary::getBooleanOr(const Basl::String& key, bool fallback) const
{
    return presentOr(find(key), fallback, [](const JsonValue& value) { return value.asBoolean(); });
}

std::uint64_t JsonDictionary::getUnsigned(const Basl::String& key) const
{
    return at(key).asUnsigned();
}

std::uint64_t JsonDictionary::getUnsignedOr(const Basl::String& key, std::uint64_t fallback) const
{
    return presentOr(find(key), fallback, [](const JsonValue& value) { return value.asUnsigned(); });
}

std::uint32_t JsonDictionary::getUInt32Or(const Basl::String& key, std::uint32_t fallback) const
{
    return presentOr(find(key), fallback, [](const JsonValue& value) { return value.asUInt32(); });
}

float JsonDictionary::getFloatOr(const Basl::String& key, float fallback) const
{
    return presentOr(find(key), fallback, [](const JsonValue& value) { return value.asFloat32(); });
}

Graphics::Math::Float3 JsonDictionary::getFloat3Or(const Basl::String& key,
                                                   const Graphics::Math::Float3& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat3Or(fallback); });
}

Graphics::Math::Float4 JsonDictionary::getFloat4Or(const Basl::String& key,
                                                   const Graphics::Math::Float4& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat4Or(fallback); });
}

Float64x4 JsonDictionary::getFloat64x4Or(const Basl::String& key, const Float64x4& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat64x4Or(fallback); });
}

} // namespace Korvel::Serialization::JSON
