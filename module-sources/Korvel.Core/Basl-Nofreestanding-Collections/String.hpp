// A growable byte string {capacity, size, storage}. Every storage byte from size up to
// capacity is zero, so the storage is its own C string whenever size < capacity.
#pragma once

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

namespace Basl {

class String {
public:
    constexpr String() noexcept = default;
    // Same as fromCString.
    String(const char* text);
    String(const String& other);
    String(String&& other) noexcept;
    ~String()
    {
        if (storage_ != nullptr)
            Korvel::Core::freeAllocation(storage_);
    }

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;

    // Null gives the empty string.
    static String fromCString(const char* text);
    // Capacity is exactly length.
    static String fromBytes(const void* bytes, std::uint64_t length);
    // Null bytes give the empty string.
    static String fromBytesOrNull(const void* bytes, std::uint64_t length);

    // A string over length bytes that another owner keeps alive for as long as the string, so
    // that many strings can share one block: capacity and size are length, as fromBytes gives
    // them (length 0 gives the empty string). It reads like any string, and its copies are
    // ordinary ones; the owner gives it up with forgetBorrowedStorage before it is destroyed.
    static String overBorrowedStorage(char* storage, std::uint64_t length) noexcept
    {
        String string;
        if (length != 0) {
            string.capacity_ = length;
            string.size_ = length;
            string.storage_ = storage;
        }
        return string;
    }
    // Leaves the string empty without freeing its storage.
    void forgetBorrowedStorage() noexcept
    {
        capacity_ = 0;
        size_ = 0;
        storage_ = nullptr;
    }

    // Reallocate only when the capacity is below length (to exactly length), then copy and
    // zero the rest of the storage.
    void assignCString(const char* text);
    void assignBytes(const void* bytes, std::uint64_t length);

    bool operator==(const String& other) const;

    // Checked: an index not below the size raises an assertion failure.
    char& at(std::uint64_t index);
    const char& at(std::uint64_t index) const;

    // Grows to 10 bytes while the capacity is below 6, else doubles.
    void add(char byte);
    // Reallocates to exactly size + length + 1 when the bytes do not fit.
    void addBytes(const void* bytes, std::uint64_t length);
    void addAll(const String& other);

    String concatenate(const void* bytes, std::uint64_t length) const;
    // The bytes from from up to, not including, to; both bounds are clamped to the size.
    String substring(std::uint64_t from, std::uint64_t to) const;
    // The bytes before the first occurrence of byte, all of them when it does not occur.
    String copyUpTo(char byte) const;

    // Calls piece(bytes, length, pieceNumber) for each piece that ends at a separator (empty
    // ones included), then for the rest only when it is not empty.
    template <class Closure>
    void splitDo(char separator, Closure&& piece) const
    {
        std::uint64_t start = 0;
        std::uint64_t number = 0;
        for (std::uint64_t i = 0; i < size_; ++i) {
            if (storage_[i] == separator) {
                piece(storage_ + start, i - start, number++);
                start = i + 1;
            }
        }
        if (start < size_)
            piece(storage_ + start, size_ - start, number);
    }

    // Size 0, bytes zeroed, capacity kept.
    void clear();

    ByteSlice asByteSlice() const { return {storage_, size_}; }
    std::string_view view() const { return asByteSlice().view(); }
    // Copies only when the storage is exactly full (then it grows by one zero byte).
    const char* asCString();

    std::uint64_t capacity() const { return capacity_; }
    std::uint64_t size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    char* data() { return storage_; }
    const char* data() const { return storage_; }

private:
    String(std::uint64_t capacity, const void* bytes, std::uint64_t size);
    void reallocate(std::uint64_t capacity);
    void release();

    std::uint64_t capacity_ = 0;
    std::uint64_t size_ = 0;
    char* storage_ = nullptr;
};

static_assert(sizeof(String) == 24);

inline std::uint64_t stringHash(const String& string)
{
    return stringHash(string.data(), string.size());
}

inline std::uint64_t stringHash(ByteSlice slice)
{
    return stringHash(slice.bytes, slice.length);
}

} // namespace Basl
