// The one way driver objects are created: the object and its counter record together.
#pragma once

#include "CInterface/Ref.hpp"

#include <memory>
#include <utility>

namespace orix {

// Creates an implementation class C of interface C::interface_type with a copy of the
// arguments. The result holds the only strong reference. When the record cannot be
// allocated the object is destroyed again and the failure propagates.
template <class C, class... Arguments>
ref<typename C::interface_type> makeObject(Arguments... arguments)
{
    using I = typename C::interface_type;
    std::unique_ptr<C> object(new C(std::move(arguments)...));
    auto* counter = new ref_counter(static_cast<I*>(object.get()));
    object.release();
    return ref<I>(counter);
}

} // namespace orix
