// A pointer to an object with exactly one owner (one word); releasing it finalizes and frees
// the object.
#pragma once

#include <cstddef>
#include <utility>

namespace Korvel::Core {

template <class T>
class OwnedPointer {
public:
    constexpr OwnedPointer() noexcept = default;
    constexpr OwnedPointer(std::nullptr_t) noexcept { }
    // Takes the address as it stands (makeOwned, initOwned).
    explicit OwnedPointer(T* object) noexcept : object_(object) { }

    OwnedPointer(const OwnedPointer&) = delete;
    OwnedPointer& operator=(const OwnedPointer&) = delete;

    OwnedPointer(OwnedPointer&& other) noexcept : object_(std::exchange(other.object_, nullptr)) { }

    template <class U>
    OwnedPointer(OwnedPointer<U>&& other) noexcept : object_(other.take())
    {
    }

    OwnedPointer& operator=(OwnedPointer&& other) noexcept
    {
        if (this != &other)
            reset(other.take());
        return *this;
    }

    ~OwnedPointer() { reset(); }

    // Clears the variable first, then finalizes and frees the previous object.
    void reset(T* object = nullptr) noexcept
    {
        T* previous = std::exchange(object_, object);
        delete previous;
    }

    // Hands the object over to the caller; the variable is left empty.
    T* take() noexcept { return std::exchange(object_, nullptr); }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

static_assert(sizeof(OwnedPointer<int>) == 8);

template <class T, class... Arguments>
OwnedPointer<T> makeOwnedObject(Arguments&&... arguments)
{
    return OwnedPointer<T>(new T(std::forward<Arguments>(arguments)...));
}

template <class T>
void releaseOwned(OwnedPointer<T>& pointer)
{
    pointer.reset();
}

} // namespace Korvel::Core
