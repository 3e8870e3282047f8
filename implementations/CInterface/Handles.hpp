// Between C handles and the object model.
#pragma once

#include "CInterface/Ref.hpp"

namespace orix {

template <class Handle>
ref_counter* counterOf(Handle handle)
{
    return reinterpret_cast<ref_counter*>(handle);
}

template <class Handle>
auto* objectOf(Handle handle)
{
    using I = typename detail::interface_of_handle<Handle>::type;
    return static_cast<I*>(counterOf(handle)->object());
}

// Takes over the one strong reference that a handle returned by a creating operation carries.
template <class Handle>
auto adoptHandle(Handle handle)
{
    using I = typename detail::interface_of_handle<Handle>::type;
    return ref<I>(counterOf(handle));
}

// A caller's handle seen as a ref for the length of one call: same bits, no change of count.
// An operation that keeps the object copies the ref, which retains.
template <class I>
class borrowed_ref {
public:
    explicit borrowed_ref(typename I::handle handle) : ref_(counterOf(handle)) { }
    ~borrowed_ref() { ref_.disown(); }

    borrowed_ref(const borrowed_ref&) = delete;
    borrowed_ref& operator=(const borrowed_ref&) = delete;

    operator const ref<I>&() const { return ref_; }

private:
    ref<I> ref_;
};

} // namespace orix
