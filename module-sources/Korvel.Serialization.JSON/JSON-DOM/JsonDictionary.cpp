#include "Korvel.Serialization.JSON/JSON-DOM/JsonDictionary.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/ControlBlock.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/JSON-DOM/JsonArray.hpp"

#include <cstring>
#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

namespace {

// The slots come first: their bytes are a multiple of 64 (at least 16 slots), which keeps the
// entries after them aligned.
std::uint64_t blockBytes(std::size_t slotCount, std::size_t entryCapacity)
{
    return std::uint64_t{slotCount} * sizeof(std::uint32_t) +
           std::uint64_t{entryCapacity} * sizeof(JsonDictionaryEntry);
}

JsonDictionaryEntry* entriesOf(std::uint32_t* slots, std::size_t slotCount)
{
    return reinterpret_cast<JsonDictionaryEntry*>(slots + slotCount);
}

// The entries a table of slotCount slots can hold before it grows, and one more: the
// insertion that triggers a growth is placed first.
std::size_t entriesBeforeGrowth(std::size_t slotCount)
{
    return slotCount - slotCount / 4 + 1;
}

// Keys are mostly short: their bytes are copied in line, eight at a time, rather than by a call.
void copyKeyBytes(char* to, const char* from, std::size_t length)
{
    if (length > 32) {
        std::memcpy(to, from, length);
        return;
    }
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::memcpy(to + i, from + i, 8);
    }
    if (length - i >= 4) {
        std::memcpy(to + i, from + i, 4);
        i += 4;
    }
    if (length - i >= 2) {
        std::memcpy(to + i, from + i, 2);
        i += 2;
    }
    if (i != length) {
        to[i] = from[i];
    }
}

bool sameKey(const Basl::String& entryKey, const char* key, std::size_t length)
{
    return entryKey.size() == length && (length == 0 || std::memcmp(entryKey.data(), key, length) == 0);
}

// The first slot from hash mod n onwards, wrapping around, that is free or holds the key;
// n when there is none (also for an empty table).
std::size_t probe(const std::uint32_t* slots, const JsonDictionaryEntry* entries, std::size_t n, const char* key,
    std::size_t length, std::uint64_t hash)
{
    if (n == 0) {
        return 0;
    }
    // Slot counts are powers of two, for which the remainder is a mask.
    const std::size_t start = static_cast<std::size_t>((n & (n - 1)) == 0 ? hash & (n - 1) : hash % n);
    for (std::size_t i = start; i < n; ++i) {
        if (slots[i] == 0 || sameKey(entries[slots[i] - 1].key, key, length)) {
            return i;
        }
    }
    for (std::size_t i = 0; i < start; ++i) {
        if (slots[i] == 0 || sameKey(entries[slots[i] - 1].key, key, length)) {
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

JsonDictionary::JsonDictionary(const JsonDictionary& other)
    : Core::Object(other), count_(other.count_), slotCount_(other.slotCount_), entryCapacity_(other.entryCapacity_)
{
    if (other.slots_ != nullptr) {
        slots_ = static_cast<std::uint32_t*>(Core::allocateZeroedOrAbort(blockBytes(slotCount_, entryCapacity_)));
        std::memcpy(slots_, other.slots_, slotCount_ * sizeof(std::uint32_t));
        entries_ = entriesOf(slots_, slotCount_);
        for (std::uint64_t i = 0; i < count_; ++i) {
            ::new (static_cast<void*>(entries_ + i)) JsonDictionaryEntry(other.entries_[i]);
        }
    }
}

JsonDictionary::JsonDictionary(JsonDictionary&& other) noexcept : Core::Object(other), count_(other.count_)
{
    takeTableOf(other);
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
        releaseTable();
        count_ = other.count_;
        takeTableOf(other);
    }
    return *this;
}

JsonDictionary::~JsonDictionary()
{
    releaseTable();
}

void JsonDictionary::operator delete(JsonDictionary* dictionary, std::destroying_delete_t)
{
    const bool sharesControlBlockMemory = dictionary->sharesControlBlockMemory_;
    dictionary->~JsonDictionary();
    if (!sharesControlBlockMemory) {
        Core::Object::operator delete(dictionary);
    }
}

Core::SharedPointer<JsonDictionary> JsonDictionary::newSharedFilledWith(
    const char* keyText, JsonPendingMember* members, std::size_t memberCount)
{
    // Control block, dictionary, [slots, entries,] key bytes; each part's size keeps the next
    // one aligned. Lengths of keys already in memory cannot overflow as a sum.
    static_assert(sizeof(Core::ControlBlock) % alignof(JsonDictionary) == 0);
    static_assert(sizeof(JsonDictionary) % alignof(JsonDictionaryEntry) == 0);
    constexpr std::size_t slotCount = 16;
    const bool tableBuiltIn = memberCount != 0 && memberCount <= maximumEntriesOfOneBlock;
    std::uint64_t keyLength = 0;
    for (std::size_t i = 0; i < memberCount; ++i) {
        keyLength += members[i].keyLength;
    }
    const std::uint64_t tableBytes = tableBuiltIn ? blockBytes(slotCount, memberCount) : 0;
    // Not zeroed: every part is constructed or written below, and the slots are cleared. Entries
    // and key bytes that a repeated key leaves unused are never read.
    void* memory = Core::allocateUninitializedOrAbort(
        Core::sizeSumOrAbort(sizeof(Core::ControlBlock) + sizeof(JsonDictionary) + tableBytes, keyLength));
    auto* dictionary = ::new (static_cast<char*>(memory) + sizeof(Core::ControlBlock)) JsonDictionary();
    auto* block = ::new (memory) Core::ControlBlock{{1}, {1}, dictionary};
    dictionary->sharesControlBlockMemory_ = true;
    char* keyBytes = reinterpret_cast<char*>(dictionary + 1) + tableBytes;
    dictionary->builtInKeyBytes_ = keyBytes;
    dictionary->builtInKeyLength_ = keyLength;
    if (tableBuiltIn) {
        dictionary->builtInSlots_ = reinterpret_cast<std::uint32_t*>(dictionary + 1);
        dictionary->slots_ = dictionary->builtInSlots_;
        std::memset(dictionary->slots_, 0, slotCount * sizeof(std::uint32_t));
        dictionary->entries_ = entriesOf(dictionary->slots_, slotCount);
        dictionary->slotCount_ = slotCount;
        dictionary->entryCapacity_ = memberCount;
        // Made as exactly a JsonDictionary: the call needs no look-up.
        dictionary->JsonDictionary::initialize();
        dictionary->fillBuiltInTable(keyBytes, keyText, members, memberCount);
        return Core::SharedPointer<JsonDictionary>(Core::adoptReference, block, dictionary);
    }
    if (memberCount != 0) {
        // The first put would make 16 slots all the same.
        dictionary->reallocate(slotCount, memberCount);
    }
    dictionary->JsonDictionary::initialize();
    for (std::size_t i = 0; i < memberCount; ++i) {
        const std::uint64_t length = members[i].keyLength;
        if (length != 0) {
            std::memcpy(keyBytes, members[i].keyIn(keyText), length);
        }
        Basl::String key = Basl::String::overBorrowedStorage(keyBytes, length);
        keyBytes += length;
        dictionary->putEntry(std::move(key), std::move(members[i].value));
        // Moved into its entry, or left over when the key was already there.
        key.forgetBorrowedStorage();
    }
    return Core::SharedPointer<JsonDictionary>(Core::adoptReference, block, dictionary);
}

// The puts of the members into an empty table of 16 slots, which takes all of them without
// growing: the slots putEntry would give, found with the same probe, without its checks.
void JsonDictionary::fillBuiltInTable(
    char* keyBytes, const char* keyText, JsonPendingMember* members, std::size_t memberCount)
{
    constexpr std::size_t lastSlot = 15;
    for (std::size_t i = 0; i < memberCount; ++i) {
        const char* key = members[i].keyIn(keyText);
        const std::size_t length = members[i].keyLength;
        std::size_t slot = Basl::stringHashModulo16(key, length);
        // Ends: at most 12 of the 16 slots are taken.
        while (slots_[slot] != 0 && !sameKey(entries_[slots_[slot] - 1].key, key, length)) {
            slot = (slot + 1) & lastSlot;
        }
        if (slots_[slot] != 0) {
            entries_[slots_[slot] - 1].value = std::move(members[i].value);
            continue;
        }
        copyKeyBytes(keyBytes, key, length);
        ::new (static_cast<void*>(entries_ + count_))
            JsonDictionaryEntry{Basl::String::overBorrowedStorage(keyBytes, length), std::move(members[i].value)};
        keyBytes += length;
        slots_[slot] = static_cast<std::uint32_t>(++count_);
    }
}

// Finalizes the entries and frees the table unless it is built in.
void JsonDictionary::releaseTable()
{
    if (slots_ == nullptr) {
        return;
    }
    for (std::uint64_t i = 0; i < count_; ++i) {
        if (keyIsBuiltIn(entries_[i].key)) {
            entries_[i].key.forgetBorrowedStorage();
        }
        entries_[i].~JsonDictionaryEntry();
    }
    if (slots_ != builtInSlots_) {
        Core::freeAllocation(slots_);
    }
    slots_ = nullptr;
    entries_ = nullptr;
}

// Expects this table released; leaves other without slots (its count stays, as it always has).
// A table or keys in other's own allocation are copied out: that memory goes with other.
void JsonDictionary::takeTableOf(JsonDictionary& other) noexcept
{
    slotCount_ = std::exchange(other.slotCount_, 0);
    entryCapacity_ = std::exchange(other.entryCapacity_, 0);
    if (other.slots_ == nullptr || (other.slots_ != other.builtInSlots_ && other.builtInKeyBytes_ == nullptr)) {
        slots_ = std::exchange(other.slots_, nullptr);
        entries_ = std::exchange(other.entries_, nullptr);
        return;
    }
    slots_ = static_cast<std::uint32_t*>(Core::allocateZeroedOrAbort(blockBytes(slotCount_, entryCapacity_)));
    std::memcpy(slots_, other.slots_, slotCount_ * sizeof(std::uint32_t));
    entries_ = entriesOf(slots_, slotCount_);
    for (std::uint64_t i = 0; i < count_; ++i) {
        JsonDictionaryEntry& source = other.entries_[i];
        Basl::String key = other.keyIsBuiltIn(source.key) ? Basl::String(source.key) : std::move(source.key);
        ::new (static_cast<void*>(entries_ + i)) JsonDictionaryEntry{std::move(key), std::move(source.value)};
    }
    other.releaseTable();
}

std::size_t JsonDictionary::findSlot(const char* key, std::size_t length, std::uint64_t hash) const
{
    return probe(slots_, entries_, slotCount_, key, length, hash);
}

// A new block of slotCount slots: the entries move over unchanged; the slots are copied when
// their number stays, else re-placed in the order of the old slots.
void JsonDictionary::reallocate(std::size_t slotCount, std::size_t entryCapacity)
{
    auto* slots = static_cast<std::uint32_t*>(Core::allocateZeroedOrAbort(blockBytes(slotCount, entryCapacity)));
    JsonDictionaryEntry* entries = entriesOf(slots, slotCount);
    for (std::uint64_t i = 0; i < count_; ++i) {
        ::new (static_cast<void*>(entries + i)) JsonDictionaryEntry(std::move(entries_[i]));
    }
    if (slotCount == slotCount_) {
        std::memcpy(slots, slots_, slotCount * sizeof(std::uint32_t));
    } else {
        for (std::size_t i = 0; i < slotCount_; ++i) {
            if (const std::uint32_t entry = slots_[i]; entry != 0) {
                const Basl::String& key = entries[entry - 1].key;
                slots[probe(slots, entries, slotCount, key.data(), key.size(), Basl::stringHash(key))] = entry;
            }
        }
    }
    releaseTable();
    slots_ = slots;
    entries_ = entries;
    slotCount_ = slotCount;
    entryCapacity_ = entryCapacity;
}

// Spare entries are kept (a dictionary filled by putAll may have them); a full one makes room
// for all the entries the grown table can take.
void JsonDictionary::grow()
{
    const std::size_t slotCount = slotCount_ * 2 > 16 ? slotCount_ * 2 : 16;
    reallocate(slotCount, entryCapacity_ > count_ ? entryCapacity_ : entriesBeforeGrowth(slotCount));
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
    if (const std::uint32_t entry = slots_[index]; entry != 0) {
        entries_[entry - 1].value = std::forward<Value>(value);
        return false;
    }
    if (count_ == entryCapacity_) {
        // Taken first: the key or value may be one of the entries that the reallocation moves.
        JsonDictionaryEntry taken{std::forward<Key>(key), std::forward<Value>(value)};
        reallocate(slotCount_, entriesBeforeGrowth(slotCount_));
        ::new (static_cast<void*>(entries_ + count_)) JsonDictionaryEntry(std::move(taken));
    } else {
        ::new (static_cast<void*>(entries_ + count_))
            JsonDictionaryEntry{std::forward<Key>(key), std::forward<Value>(value)};
    }
    ++count_;
    slots_[index] = static_cast<std::uint32_t>(count_);
    const std::uint64_t capacity = slotCount_;
    if (capacity - count_ < capacity / 4) {
        grow();
    }
    return true;
}

void JsonDictionary::putAll(JsonDictionaryEntry* entries, std::size_t entryCount)
{
    if (entryCount == 0) {
        return;
    }
    // The first put would make 16 slots all the same.
    const std::uint64_t needed = count_ + entryCount;
    if (slotCount_ == 0) {
        reallocate(16, needed);
    } else if (entryCapacity_ < needed) {
        reallocate(slotCount_, needed);
    }
    for (std::size_t i = 0; i < entryCount; ++i) {
        putEntry(std::move(entries[i].key), std::move(entries[i].value));
    }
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
    if (index >= slotCount_ || slots_[index] == 0) {
        return nullptr;
    }
    return &entries_[slots_[index] - 1].value;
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

Graphics::Math::Float3 JsonDictionary::getFloat3Or(
    const Basl::String& key, const Graphics::Math::Float3& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat3Or(fallback); });
}

Graphics::Math::Float4 JsonDictionary::getFloat4Or(
    const Basl::String& key, const Graphics::Math::Float4& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat4Or(fallback); });
}

Float64x4 JsonDictionary::getFloat64x4Or(const Basl::String& key, const Float64x4& fallback) const
{
    return presentOr(find(key), fallback, [&](const JsonValue& value) { return value.asFloat64x4Or(fallback); });
}

} // namespace Korvel::Serialization::JSON
