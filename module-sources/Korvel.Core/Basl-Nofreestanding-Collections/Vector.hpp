// A growable array {capacity, size, storage} of any element type. Elements lie contiguously in
// zeroed storage; the slots beyond the size are zero. A full vector grows to 16 elements while
// it needs at most 8, else to the power of two that holds them.
#pragma once

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Assertion.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace Basl {

namespace Detail {

// Capacity that a growth to hold at least n elements chooses. Beyond the largest power of two
// the count itself is asked for, which no heap supplies.
constexpr std::uint64_t vectorGrowthCapacity(std::uint64_t n)
{
    constexpr std::uint64_t largestPowerOfTwo = std::uint64_t{1} << 63;
    return n <= 8 ? 16 : n > largestPowerOfTwo ? n : std::bit_ceil(n);
}

// The byte vector keeps the located message of its element check; the instances for other
// element types raise the generated one.
template <class T>
[[noreturn]] void raiseVectorIndexFailure()
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        Korvel::Core::raiseAssertionFailure(
            "Assertion index < size_ FAILED in Korvel.Core\\Basl-Nofreestanding-Collections\\Vector:52:17");
    else
        Korvel::Core::raiseGeneratedCheckFailure();
}

} // namespace Detail

template <class T>
class Vector {
public:
    // The standard container names, so that range algorithms and matchers take a Vector.
    using value_type = T;
    using size_type = std::uint64_t;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr Vector() noexcept = default;

    Vector(std::initializer_list<T> elements)
    {
        reserve(elements.size());
        for (const T& element : elements)
            add(element);
    }

    Vector(const Vector& other)
    {
        reserve(other.size_);
        for (const T& element : other)
            add(element);
    }

    Vector(Vector&& other) noexcept
        : capacity_(std::exchange(other.capacity_, 0)), size_(std::exchange(other.size_, 0)),
          storage_(std::exchange(other.storage_, nullptr))
    {
    }

    ~Vector() { finalize(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            Vector copy(other);
            *this = std::move(copy);
        }
        return *this;
    }

    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            finalize();
            capacity_ = std::exchange(other.capacity_, 0);
            size_ = std::exchange(other.size_, 0);
            storage_ = std::exchange(other.storage_, nullptr);
        }
        return *this;
    }

    // Makes the capacity at least n; never shrinks.
    void reserve(std::uint64_t n)
    {
        if (capacity_ < n)
            reallocate(Detail::vectorGrowthCapacity(n));
    }

    // Makes the capacity exactly n when it is below n, for a caller that knows the final size;
    // never shrinks. Later growth follows the usual rule.
    void reserveExactly(std::uint64_t n)
    {
        if (capacity_ < n)
            reallocate(n);
    }

    // Room for n more elements, grown by the same rule.
    void reserveAdditional(std::uint64_t n) { reserve(Korvel::Core::sizeSumOrAbort(size_, n)); }

    void add(const T& element)
    {
        if (size_ == capacity_) {
            // The element may live in this vector's storage, which the growth moves.
            T copy(element);
            add(std::move(copy));
            return;
        }
        ::new (static_cast<void*>(storage_ + size_)) T(element);
        ++size_;
    }

    void add(T&& element)
    {
        if (size_ == capacity_)
            reserve(size_ + 1);
        ::new (static_cast<void*>(storage_ + size_)) T(std::move(element));
        ++size_;
    }

    T& at(std::uint64_t index)
    {
        if (index >= size_)
            Detail::raiseVectorIndexFailure<T>();
        return storage_[index];
    }

    const T& at(std::uint64_t index) const
    {
        if (index >= size_)
            Detail::raiseVectorIndexFailure<T>();
        return storage_[index];
    }

    T& operator[](std::uint64_t index) { return at(index); }
    const T& operator[](std::uint64_t index) const { return at(index); }

    T& last()
    {
        if (size_ == 0)
            Korvel::Core::raiseAssertionFailure(
                "Assertion self isNotEmpty FAILED in "
                "Korvel.Core\\Basl-Nofreestanding-Collections\\SequenceableCollection:11:17");
        return storage_[size_ - 1];
    }

    // Removes the first element equal to value and gives the index it had; the following
    // elements move down one place. Raises an error, changing nothing, when none is equal.
    std::uint64_t remove(const T& value)
    {
        for (std::uint64_t index = 0; index < size_; ++index) {
            if (storage_[index] == value) {
                for (std::uint64_t i = index; i + 1 < size_; ++i)
                    storage_[i] = std::move(storage_[i + 1]);
                --size_;
                destroySlot(size_);
                return index;
            }
        }
        Korvel::Core::raiseError("Failed to find element in Vector");
    }

    // New elements are value-initialised (zero for plain types); the dropped slots are
    // finalized and zeroed, the storage is kept.
    void resize(std::uint64_t n)
    {
        // Shrinking and growing are apart: after the growth's loop the compiler cannot see that
        // the size is n, and took the drop loop behind it for one of up to 2^64 steps.
        if (n <= size_) {
            while (size_ > n)
                destroySlot(--size_);
            return;
        }
        reserve(n);
        while (size_ < n) {
            ::new (static_cast<void*>(storage_ + size_)) T();
            ++size_;
        }
    }

    // Size 0, storage kept.
    void clear() { resize(0); }

    // Finalizes every element in order, frees the storage; capacity and size become 0.
    void finalize()
    {
        for (std::uint64_t i = 0; i < size_; ++i)
            storage_[i].~T();
        Korvel::Core::freeAllocation(storage_);
        storage_ = nullptr;
        capacity_ = 0;
        size_ = 0;
    }

    std::uint64_t capacity() const { return capacity_; }
    std::uint64_t size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    T* data() { return storage_; }
    const T* data() const { return storage_; }

    T* begin() { return storage_; }
    T* end() { return storage_ + size_; }
    const T* begin() const { return storage_; }
    const T* end() const { return storage_ + size_; }

private:
    void reallocate(std::uint64_t capacity)
    {
        T* storage = static_cast<T*>(Korvel::Core::allocateArrayZeroedOrAbort(capacity, sizeof(T)));
        for (std::uint64_t i = 0; i < size_; ++i) {
            ::new (static_cast<void*>(storage + i)) T(std::move(storage_[i]));
            storage_[i].~T();
        }
        Korvel::Core::freeAllocation(storage_);
        storage_ = storage;
        capacity_ = capacity;
    }

    void destroySlot(std::uint64_t index)
    {
        storage_[index].~T();
        std::memset(static_cast<void*>(storage_ + index), 0, sizeof(T));
    }

    std::uint64_t capacity_ = 0;
    std::uint64_t size_ = 0;
    T* storage_ = nullptr;
};

static_assert(sizeof(Vector<int>) == 24);

} // namespace Basl
