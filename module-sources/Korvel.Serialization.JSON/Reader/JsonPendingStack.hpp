// A stack for what the document builder holds while a container is parsed: values pushed are
// constructed where they stay, and a pop only finalizes them (mostly moved-from already),
// without zeroing their slots as a vector's resize does.
#pragma once

#include "Korvel.Core/Allocation.hpp"

#include <cstdint>
#include <new>
#include <utility>

namespace Korvel::Serialization::JSON {

template <class T>
class JsonPendingStack {
public:
    JsonPendingStack() = default;
    JsonPendingStack(const JsonPendingStack&) = delete;
    JsonPendingStack& operator=(const JsonPendingStack&) = delete;
    ~JsonPendingStack()
    {
        truncate(0);
        Core::freeAllocation(storage_);
    }

    // The new top, made from its parts, none of which may live in this stack (a growth moves
    // its elements).
    template <class... Parts>
    void push(Parts&&... parts)
    {
        if (size_ == capacity_) {
            grow();
        }
        ::new (static_cast<void*>(storage_ + size_)) T{std::forward<Parts>(parts)...};
        ++size_;
    }

    // Finalizes the elements from count on.
    void truncate(std::uint64_t count)
    {
        while (size_ > count) {
            storage_[--size_].~T();
        }
    }

    // Drops the elements from count on without finalizing them: for elements that were all
    // moved from, which left them nothing to finalize.
    void dropMovedFrom(std::uint64_t count) { size_ = count; }

    // Finalizes every element and frees the storage when it takes more than keptBytes; smaller
    // storage stays for the next pushes.
    void empty(std::uint64_t keptBytes)
    {
        truncate(0);
        if (capacity_ * sizeof(T) > keptBytes) {
            Core::freeAllocation(storage_);
            storage_ = nullptr;
            capacity_ = 0;
        }
    }

    T& last() { return storage_[size_ - 1]; }
    std::uint64_t size() const { return size_; }
    T* data() { return storage_; }

private:
    // Doubles, from 16; elements move over.
    void grow()
    {
        const std::uint64_t capacity = capacity_ == 0 ? 16 : capacity_ * 2;
        T* storage = static_cast<T*>(Core::allocateArrayZeroedOrAbort(capacity, sizeof(T)));
        for (std::uint64_t i = 0; i < size_; ++i) {
            ::new (static_cast<void*>(storage + i)) T(std::move(storage_[i]));
            storage_[i].~T();
        }
        Core::freeAllocation(storage_);
        storage_ = storage;
        capacity_ = capacity;
    }

    T* storage_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t capacity_ = 0;
};

} // namespace Korvel::Serialization::JSON
