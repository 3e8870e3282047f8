// A weak pointer: two words {control block, object}. It keeps the control block alive, never
// the object; lock gives a strong pointer only while the object lives.
#pragma once

#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Core {

template <class T>
class WeakPointer : public Detail::PointerWords<T, releaseWeakReference> {
    using Words = Detail::PointerWords<T, releaseWeakReference>;

public:
    constexpr WeakPointer() noexcept = default;

    // initWeak: weak + 1 when the block is not null.
    WeakPointer(ControlBlock* block, T* object) noexcept : Words(block, object) { retainWeak(block); }

    template <class U>
    requires std::is_convertible_v<U*, T*> WeakPointer(const SharedPointer<U>& strong)
    noexcept : WeakPointer(strong.controlBlock(), strong.get()) { }

    WeakPointer(const WeakPointer& other) noexcept : WeakPointer(other.block_, other.object_) { }

    template <class U>
    requires std::is_convertible_v<U*, T*> WeakPointer(const WeakPointer<U>& other)
    noexcept : WeakPointer(other.controlBlock(), other.object()) { }

    WeakPointer(WeakPointer&& other) noexcept : Words(std::move(other)) { }

    WeakPointer& operator=(const WeakPointer& other) noexcept
    {
        if (this != &other) {
            retainWeak(other.block_);
            this->replace(other.block_, other.object_);
        }
        return *this;
    }

    // moveAssign: the source's words move here and the source is cleared; the previous block
    // gets weak - 1.
    WeakPointer& operator=(WeakPointer&& other) noexcept
    {
        if (this != &other)
            this->takeFrom(other);
        return *this;
    }

    SharedPointer<T> lock() const noexcept
    {
        if (this->block_ == nullptr || !tryRetainStrong(this->block_))
            return {};
        return SharedPointer<T>(adoptReference, this->block_, this->object_);
    }

    T* object() const noexcept { return this->object_; }
};

static_assert(sizeof(WeakPointer<Object>) == 16);

} // namespace Korvel::Core
