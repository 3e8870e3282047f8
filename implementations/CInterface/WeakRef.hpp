// A weak reference: keeps an object's counter record, not the object.
#pragma once

#include "CInterface/Ref.hpp"

#include <utility>

namespace orix {

template <class I>
class weak_ref {
public:
    weak_ref() = default;
    explicit weak_ref(const ref<I>& strong) : counter_(strong.counter())
    {
        if (counter_ != nullptr)
            counter_->weakRetain();
    }
    weak_ref(const weak_ref& other) : counter_(other.counter_)
    {
        if (counter_ != nullptr)
            counter_->weakRetain();
    }
    weak_ref(weak_ref&& other) noexcept : counter_(std::exchange(other.counter_, nullptr)) { }
    ~weak_ref() { reset(); }

    weak_ref& operator=(weak_ref other) noexcept
    {
        std::swap(counter_, other.counter_);
        return *this;
    }

    void reset()
    {
        if (ref_counter* previous = std::exchange(counter_, nullptr))
            previous->weakRelease();
    }

    // Empty when the reference is empty or the object is already destroyed.
    ref<I> lock() const
    {
        if (counter_ == nullptr || !counter_->weakLock())
            return ref<I>();
        return ref<I>(counter_);
    }

    explicit operator bool() const { return counter_ != nullptr; }

private:
    ref_counter* counter_ = nullptr;
};

} // namespace orix
