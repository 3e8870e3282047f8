// The base of objects held through SharedPointer: each keeps a weak pointer to itself, set
// when it is shared, so that its operations can hand out strong pointers to it.
#pragma once

#include "Korvel.Core/WeakPointer.hpp"

namespace Korvel::Core {

// The root of the shareable classes. It declares no descriptor of its own, so that every
// concrete subclass has to (KORVEL_CLASS(Name, Shareable)).
class Shareable : public Object {
public:
    ~Shareable() override = default;

    const WeakPointer<Shareable>& weakSelf() const { return weakSelf_; }
    void setWeakSelf(WeakPointer<Shareable>&& self) { weakSelf_ = std::move(self); }
    void releaseWeakSelf() { weakSelf_.reset(); }

protected:
    Shareable() = default;
    // A copy is a new object: it never shares the original's weak self.
    Shareable(const Shareable&) : Object() { }
    Shareable& operator=(const Shareable&) { return *this; }

private:
    WeakPointer<Shareable> weakSelf_;
};

// Prepares a new block for a new object: strong 1, weak 2 (the shared one and the weak self).
void makeShared(ControlBlock* block, Shareable* object);

// A strong pointer from the object's weak self; empty once the object is being finalized.
template <class T>
requires std::is_base_of_v<Shareable, T> SharedPointer<T> strongFromSelf(T* object)
{
    SharedPointer<Shareable> self = object->weakSelf().lock();
    T* address = self ? object : nullptr;
    return SharedPointer<T>(adoptReference, self.detach(), address);
}

} // namespace Korvel::Core
