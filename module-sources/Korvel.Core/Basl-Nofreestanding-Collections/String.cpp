/*
 * Builds, copies, grows and searches a byte string kept in one heap block. Copies, slices and
 * concatenations come out of one private constructor, while add, addBytes and asCString enlarge
 * the block through reallocate. A fresh block is either zeroed or filled completely, which keeps
 * the bytes past the size at zero and lets asCString hand out the storage itself. Growth replaces
 * the block, so pointers taken from data or asCString do not survive it.
 */
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Assertion.hpp"

#include <cstring>

namespace Basl {

using Korvel::Core::allocateUninitializedOrAbort;
using Korvel::Core::allocateZeroedOrAbort;
using Korvel::Core::freeAllocation;
using Korvel::Core::sizeSumOrAbort;

// Needs size <= capacity. Capacity 0 leaves storage_ null, which is why other methods test the
// size before they hand storage_ to a memory function.
String::String(std::uint64_t capacity, const void* bytes, std::uint64_t size)
{
    if (capacity == 0)
        return;
    // The bytes past the size read as zero; a string filled to its capacity has none.
    storage_ =
        static_cast<char*>(size == capacity ? allocateUninitializedOrAbort(capacity) : allocateZeroedOrAbort(capacity));
    capacity_ = capacity;
    size_ = size;
    if (size != 0)
        std::memcpy(storage_, bytes, size);
}

String::String(const char* text) : String(fromCString(text))
{
}

// The copy's capacity is the source's size, so spare room is not carried over and the first add to
// the copy reallocates.
String::String(const String& other) : String(other.size_, other.storage_, other.size_)
{
}

String::String(String&& other) noexcept
    : capacity_(std::exchange(other.capacity_, 0)), size_(std::exchange(other.size_, 0)),
      storage_(std::exchange(other.storage_, nullptr))
{
}

String& String::operator=(const String& other)
{
    if (this != &other)
        assignBytes(other.storage_, other.size_);
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    // Without this test a self-move would free the block and leave the string empty.
    if (this != &other) {
        release();
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        storage_ = std::exchange(other.storage_, nullptr);
    }
    return *this;
}

String String::fromCString(const char* text)
{
    if (text == nullptr)
        return {};
    return fromBytes(text, std::strlen(text));
}

String String::fromBytes(const void* bytes, std::uint64_t length)
{
    return String(length, bytes, length);
}

String String::fromBytesOrNull(const void* bytes, std::uint64_t length)
{
    if (bytes == nullptr)
        return {};
    return fromBytes(bytes, length);
}

void String::assignCString(const char* text)
{
    assignBytes(text, text ? std::strlen(text) : 0);
}

void String::assignBytes(const void* bytes, std::uint64_t length)
{
    // A source inside this string's own block is at most capacity_ long, so it never reaches the
    // release that would free it.
    if (capacity_ < length) {
        release();
        storage_ = static_cast<char*>(allocateZeroedOrAbort(length));
        capacity_ = length;
    }
    // memmove: the bytes may be this string's own.
    if (length != 0)
        std::memmove(storage_, bytes, length);
    if (capacity_ > length)
        std::memset(storage_ + length, 0, capacity_ - length);
    size_ = length;
}

bool String::operator==(const String& other) const
{
    return size_ == other.size_ && (size_ == 0 || std::memcmp(storage_, other.storage_, size_) == 0);
}

char& String::at(std::uint64_t index)
{
    KORVEL_ASSERT_AT(index < size_, "Korvel.Core\\Basl-Nofreestanding-Collections\\String:156:17");
    return storage_[index];
}

const char& String::at(std::uint64_t index) const
{
    KORVEL_ASSERT_AT(index < size_, "Korvel.Core\\Basl-Nofreestanding-Collections\\String:156:17");
    return storage_[index];
}

void String::reallocate(std::uint64_t capacity)
{
    // Zeroed memory supplies the zero tail. The capacity must be at least size_, and the old block
    // is freed only after its bytes are copied.
    auto* storage = static_cast<char*>(allocateZeroedOrAbort(capacity));
    if (size_ != 0)
        std::memcpy(storage, storage_, size_);
    freeAllocation(storage_);
    storage_ = storage;
    capacity_ = capacity;
}

void String::release()
{
    freeAllocation(storage_);
    storage_ = nullptr;
    capacity_ = 0;
    size_ = 0;
}

void String::add(char byte)
{
    // A string made from 3 bytes has capacity 3; its next add takes it to 10, and later ones to 20
    // and 40.
    if (size_ == capacity_)
        reallocate(capacity_ < 6 ? 10 : sizeSumOrAbort(capacity_, capacity_));
    storage_[size_++] = byte;
}

void String::addBytes(const void* bytes, std::uint64_t length)
{
    // With size 5, capacity 10 and 7 new bytes, 12 exceeds 10 and the block becomes 13 bytes, the
    // last one staying zero for asCString.
    if (capacity_ < sizeSumOrAbort(size_, length)) {
        auto* source = static_cast<const char*>(bytes);
        if (storage_ != nullptr && source >= storage_ && source < storage_ + capacity_) {
            // The bytes are this string's own, and the reallocation would free them.
            String copy = fromBytes(bytes, length);
            addBytes(copy.data(), length);
            return;
        }
        reallocate(sizeSumOrAbort(size_ + length, 1));
    }
    auto* source = static_cast<const char*>(bytes);
    for (std::uint64_t i = 0; i < length; ++i)
        storage_[size_++] = source[i];
}

void String::addAll(const String& other)
{
    // addBytes already copies the bytes first when they are this string's own.
    addBytes(other.storage_, other.size_);
}

String String::concatenate(const void* bytes, std::uint64_t length) const
{
    if (size_ == 0 && length == 0)
        return {};
    // The result starts with this string's bytes only; its size is raised once the second part is
    // in place. The extra byte stays zero.
    String result(sizeSumOrAbort(sizeSumOrAbort(size_, length), 1), storage_, size_);
    if (length != 0)
        std::memcpy(result.storage_ + size_, bytes, length);
    result.size_ = size_ + length;
    return result;
}

String String::substring(std::uint64_t from, std::uint64_t to) const
{
    // For "hello", substring(1, 99) clamps to to 5 and copies 4 bytes into a block of 5.
    from = from < size_ ? from : size_;
    to = to < size_ ? to : size_;
    if (from >= to)
        return {};
    return String(to - from + 1, storage_ + from, to - from);
}

String String::copyUpTo(char byte) const
{
    const void* found = size_ ? std::memchr(storage_, static_cast<unsigned char>(byte), size_) : nullptr;
    std::uint64_t end = found ? static_cast<std::uint64_t>(static_cast<const char*>(found) - storage_) : size_;
    return substring(0, end);
}

void String::clear()
{
    // Zeroing the first size_ bytes is enough, since those behind them are zero already.
    if (size_ != 0)
        std::memset(storage_, 0, size_);
    size_ = 0;
}

const char* String::asCString()
{
    if (size_ == 0)
        return "";
    // A size below the capacity means a zero byte already follows the content.
    if (size_ == capacity_)
        reallocate(sizeSumOrAbort(capacity_, 1));
    return storage_;
}

} // namespace Basl
