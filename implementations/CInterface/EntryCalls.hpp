// What the exported C entries do: a null test, the object behind the handle, one virtual
// call. The entries themselves are expanded from the master list (Entries.cpp).
#pragma once

#include "CInterface/Handles.hpp"

namespace OrixCommon {

// Further handles pass as borrowed references; every other argument passes unchanged.
template <class Argument>
decltype(auto) passArgument(Argument argument)
{
    if constexpr (orix::detail::handle_type<Argument>)
        return orix::borrowed_ref<typename orix::detail::interface_of_handle<Argument>::type>(argument);
    else
        return argument;
}

template <auto Operation, class Handle, class... Arguments>
auto callOperation(Handle handle, Arguments... arguments)
{
    return (orix::objectOf(handle)->*Operation)(passArgument(arguments)...);
}

template <class Handle>
orix_error retainEntry(Handle handle)
{
    return handle == nullptr ? ORIX_NULL_POINTER : orix::counterOf(handle)->retain();
}

template <class Handle>
orix_error releaseEntry(Handle handle)
{
    return handle == nullptr ? ORIX_NULL_POINTER : orix::counterOf(handle)->release();
}

template <auto Operation, class Handle, class... Arguments>
orix_error resultEntry(Handle handle, Arguments... arguments)
{
    if (handle == nullptr)
        return ORIX_NULL_POINTER;
    return callOperation<Operation>(handle, arguments...);
}

// A null handle answers null or 0, as the loader does, so that direct callers are safe too.
template <auto Operation, class Handle, class... Arguments>
auto valueEntry(Handle handle, Arguments... arguments) -> decltype(callOperation<Operation>(handle, arguments...))
{
    if (handle == nullptr)
        return {};
    return callOperation<Operation>(handle, arguments...);
}

} // namespace OrixCommon
