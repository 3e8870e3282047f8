// A strong reference to an object of interface I.
#pragma once

#include "CInterface/RefCounter.hpp"

#include <utility>

namespace orix {

template <class I>
class ref {
public:
    using handle = typename I::handle;

    ref() = default;
    // Takes over one strong reference that the caller already holds (no retain).
    explicit ref(ref_counter* adopted) : counter_(adopted) { }
    ref(const ref& other) { *this = other; }
    ref(ref&& other) noexcept : counter_(std::exchange(other.counter_, nullptr)) { }
    ~ref() { reset(); }

    // Retains before releasing, so that assigning a reference to itself is harmless.
    ref& operator=(const ref& other)
    {
        if (other.counter_ != nullptr)
            other.counter_->retain();
        reset(other.counter_);
        return *this;
    }
    ref& operator=(ref&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.counter_, nullptr));
        return *this;
    }

    // Stores the new counter without retaining it, then releases the old one.
    void reset(ref_counter* adopted = nullptr)
    {
        ref_counter* previous = std::exchange(counter_, adopted);
        if (previous != nullptr)
            previous->release();
    }

    // Empties the reference without releasing: the strong reference passes to the caller.
    ref_counter* disown() { return std::exchange(counter_, nullptr); }
    // The same, as a C handle.
    handle disownHandle() { return reinterpret_cast<handle>(disown()); }

    // Both require a non-empty reference.
    I* get() const { return static_cast<I*>(counter_->object()); }
    template <class Implementation>
    Implementation* as() const
    {
        return static_cast<Implementation*>(get());
    }
    I* operator->() const { return get(); }

    ref_counter* counter() const { return counter_; }
    // The handle without a change of count.
    handle borrowHandle() const { return reinterpret_cast<handle>(counter_); }

    explicit operator bool() const { return counter_ != nullptr; }
    friend bool operator==(const ref& a, const ref& b) { return a.counter_ == b.counter_; }

private:
    ref_counter* counter_ = nullptr;
};

// A strong reference to an object from inside it (retains).
template <class I>
ref<I> selfRef(I* object)
{
    ref_counter* counter = object->getRefCounter();
    counter->retain();
    return ref<I>(counter);
}

} // namespace orix
