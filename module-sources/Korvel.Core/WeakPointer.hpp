#pragma once
// A weak pointer: two words {control block, object}. It keeps the control block alive, never
// the object; lock gives a strong pointer only while the object lives.
#include "Korvel.Core/SharedPointer.hpp"

namespace Korvel::Core {

template <class T>
class WeakPointer {
public:
    constexpr WeakPointer() noexcept = default;

    // initWeak: weak + 1 when the block is not null.
    WeakPointer(ControlBlock* block, T* object) noexcept : block_(block), object_(object) { retainWeak(block_); }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakPointer(const SharedPointer<U>& strong) noexcept : WeakPointer(strong.controlBlock(), strong.get())
    {
    }

    WeakPointer(const WeakPointer& other) noexcept : WeakPointer(other.block_, other.object_) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakPointer(const WeakPointer<U>& other) noexcept : WeakPointer(other.controlBlock(), other.object())
    {
    }

    WeakPointer(WeakPointer&& other) noexcept
        : block_(std::exchange(other.block_, nullptr)), object_(std::exchange(other.object_, nullptr))
    {
    }

    ~WeakPointer() { reset(); }

    WeakPointer& operator=(const WeakPointer& other) noexcept
    {
        if (this != &other) {
            retainWeak(other.block_);
            replace(other.block_, other.object_);
        }
        return *this;
    }

    // moveAssign: the source's words move here and the source is cleared; the previous block
    // gets weak - 1.
    WeakPointer& operator=(WeakPointer&& other) noexcept
    {
        if (this != &other) {
            ControlBlock* block = std::exchange(other.block_, nullptr);
            replace(block, std::exchange(other.object_, nullptr));
        }
        return *this;
    }

    void reset() noexcept
    {
        ControlBlock* block = block_;
        block_ = nullptr;
        object_ = nullptr;
        releaseWeakReference(block);
    }

    SharedPointer<T> lock() const noexcept
    {
        if (block_ == nullptr || !tryRetainStrong(block_))
            return {};
        return SharedPointer<T>(adoptReference, block_, object_);
    }

    bool isEmpty() const noexcept { return block_ == nullptr; }
    ControlBlock* controlBlock() const noexcept { return block_; }
    T* object() const noexcept { return object_; }
    std::int64_t strongCount() const noexcept { return block_ ? block_->strong.load() : 0; }
    std::int64_t weakCount() const noexcept { return block_ ? block_->weak.load() : 0; }

private:
    void replace(ControlBlock* block, T* object) noexcept
    {
        ControlBlock* previous = block_;
        block_ = block;
        object_ = object;
        releaseWeakReference(previous);
    }

    ControlBlock* block_ = nullptr;
    T* object_ = nullptr;
};

static_assert(sizeof(WeakPointer<Object>) == 16);

template <class T>
SharedPointer<T> lockWeak(const WeakPointer<T>& weak)
{
    return weak.lock();
}

template <class T>
void releaseWeak(WeakPointer<T>& weak)
{
    weak.reset();
}

template <class T>
void moveAssignWeak(WeakPointer<T>& destination, WeakPointer<T>& source)
{
    destination = std::move(source);
}

} // namespace Korvel::Core
