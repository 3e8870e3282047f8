// A strong, reference-counted pointer: two words {control block, object}. The object word may
// designate a part of the owner or the owner through another class; the control block always
// records the whole object, which is what gets finalized.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Hash.hpp"
#include "Korvel.Core/ControlBlock.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/PointerWords.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Korvel::Core {

// Tag of the constructor that takes over a strong count already added.
struct AdoptReference {
    explicit AdoptReference() = default;
};
inline constexpr AdoptReference adoptReference{};

template <class T>
class SharedPointer : public Detail::PointerWords<T, releaseStrongReference> {
    using Words = Detail::PointerWords<T, releaseStrongReference>;

public:
    using ElementType = T;

    constexpr SharedPointer() noexcept = default;
    constexpr SharedPointer(std::nullptr_t) noexcept { }

    SharedPointer(AdoptReference, ControlBlock* block, T* object) noexcept : Words(block, object) { }

    SharedPointer(const SharedPointer& other) noexcept : Words(other.block_, other.object_)
    {
        retainStrong(this->block_);
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> SharedPointer(const SharedPointer<U>& other)
    noexcept : Words(other.controlBlock(), other.get()) { retainStrong(this->block_); }

    SharedPointer(SharedPointer&& other) noexcept : Words(std::move(other)) { }

    template <class U>
    requires std::is_convertible_v<U*, T*> SharedPointer(SharedPointer<U>&& other)
    noexcept { *this = std::move(other); }

    // Copy assignment adds to the source's count first, then releases the previous object.
    SharedPointer& operator=(const SharedPointer& other) noexcept
    {
        if (this != &other) {
            retainStrong(other.block_);
            this->replace(other.block_, other.object_);
        }
        return *this;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> SharedPointer& operator=(const SharedPointer<U>& other) noexcept
    {
        retainStrong(other.controlBlock());
        this->replace(other.controlBlock(), other.get());
        return *this;
    }

    SharedPointer& operator=(SharedPointer&& other) noexcept
    {
        if (this != &other)
            this->takeFrom(other);
        return *this;
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> SharedPointer& operator=(SharedPointer<U>&& other) noexcept
    {
        T* object = other.get();
        this->replace(other.detach(), object);
        return *this;
    }

    T* get() const noexcept { return this->object_; }
    T* operator->() const noexcept { return this->object_; }
    template <class U = T>
    requires(!std::is_void_v<U>) U& operator*() const noexcept { return *this->object_; }
    explicit operator bool() const noexcept { return this->block_ != nullptr; }

    // Pointers are equal when they share a control block, whatever part they designate.
    template <class U>
    bool operator==(const SharedPointer<U>& other) const noexcept
    {
        return this->block_ == other.controlBlock();
    }
    bool operator==(std::nullptr_t) const noexcept { return this->block_ == nullptr; }
};

static_assert(sizeof(SharedPointer<Object>) == 16);

// A pointer to any address that shares block's owner (strong + 1 when block is not null).
template <class T>
SharedPointer<T> strongFromParts(ControlBlock* block, T* address)
{
    retainStrong(block);
    return SharedPointer<T>(adoptReference, block, address);
}

// Wraps a plain object (one without a weak self) in a new block {1, 1, object}; null gives
// the empty pointer and allocates nothing.
template <class T>
SharedPointer<T> adoptStrong(T* object)
{
    static_assert(std::is_base_of_v<Object, T>, "the control block finalizes the object through Object");
    if (object == nullptr)
        return {};
    return SharedPointer<T>(adoptReference, newControlBlock(1, 1, object), object);
}

template <class T>
std::uint64_t sharedHash(const SharedPointer<T>& pointer)
{
    return Basl::hashMix64(reinterpret_cast<std::uintptr_t>(pointer.controlBlock()));
}

// The same owner viewed through another class (the caller vouches for the conversion).
template <class T, class U>
SharedPointer<T> staticPointerCast(SharedPointer<U> pointer)
{
    T* object = static_cast<T*>(pointer.get());
    return SharedPointer<T>(adoptReference, pointer.detach(), object);
}

// Empty when the object is not a T.
template <class T, class U>
SharedPointer<T> dynamicPointerCast(const SharedPointer<U>& pointer)
{
    T* object = dynamic_cast<T*>(pointer.get());
    if (object == nullptr)
        return {};
    return strongFromParts(pointer.controlBlock(), object);
}

} // namespace Korvel::Core
