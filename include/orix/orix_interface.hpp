// The C++ interfaces behind the Orix handles, one abstract class per kind of object.
//
// A driver implements each interface in a class of its own. Slot 0 of every interface is the
// virtual destructor; its operations follow in the dispatch order of their C entries, so
// operation k is the one reached by the k-th entry of the group after its add-reference and
// release entries. Every operation takes the C entry's parameters after the handle, except
// that a further handle arrives as a borrowed `const ref<interface>&` (same bits as the
// caller's handle, no count change); results are the C entry's result, handles returned
// carrying one strong reference for the caller.
#pragma once

#include "orix/orix.h"

namespace orix {

template <class Interface>
class ref;
class ref_counter;

// The root of every interface: the object's own counter record, written once by the record
// right after the object is constructed.
class base_interface {
public:
    virtual ~base_interface() = default;

    base_interface(const base_interface&) = delete;
    base_interface& operator=(const base_interface&) = delete;

    void setRefCounter(ref_counter* counter) { refCounter = counter; }
    ref_counter* getRefCounter() const { return refCounter; }

protected:
    base_interface() = default;

private:
    ref_counter* refCounter = nullptr;
};

#define ORIX_INTERFACE_BEGIN(interface) struct interface;
#include "orix/orix_functions.inc"

namespace detail {

template <class Handle>
struct interface_of_handle {
};
#define ORIX_INTERFACE_BEGIN(interface)            \
    template <>                                    \
    struct interface_of_handle<orix_##interface> { \
        using type = ::orix::interface;            \
    };
#include "orix/orix_functions.inc"

template <class Handle>
concept handle_type = requires
{
    typename interface_of_handle<Handle>::type;
};

template <class Parameter>
struct operation_parameter {
    using type = Parameter;
};
template <handle_type Handle>
struct operation_parameter<Handle> {
    using type = const ref<typename interface_of_handle<Handle>::type>&;
};

// The operation's function type from the C entry's: the handle dropped, further handles
// turned into borrowed references.
template <class Entry>
struct operation_signature;
template <class Result, class Handle, class... Parameters>
struct operation_signature<Result(Handle, Parameters...)> {
    using type = Result(typename operation_parameter<Parameters>::type...);
};
template <class Entry>
using operation_t = typename operation_signature<Entry>::type;

} // namespace detail

#define ORIX_DECLARE_OPERATION_GET_PLATFORMS(name, operation)
#define ORIX_DECLARE_OPERATION_ADD_REFERENCE(name, operation)
#define ORIX_DECLARE_OPERATION_RELEASE(name, operation)
#define ORIX_DECLARE_OPERATION_RESULT(name, operation) virtual detail::operation_t<decltype(::name)> operation = 0;
#define ORIX_DECLARE_OPERATION_VALUE(name, operation) virtual detail::operation_t<decltype(::name)> operation = 0;

#define ORIX_INTERFACE_BEGIN(interface)   \
    struct interface : base_interface {   \
        using interface_type = interface; \
        using handle = orix_##interface;
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_DECLARE_OPERATION_##kind(name, operation)
#define ORIX_INTERFACE_END(interface) \
    }                                 \
    ;
#include "orix/orix_functions.inc"

#undef ORIX_DECLARE_OPERATION_GET_PLATFORMS
#undef ORIX_DECLARE_OPERATION_ADD_REFERENCE
#undef ORIX_DECLARE_OPERATION_RELEASE
#undef ORIX_DECLARE_OPERATION_RESULT
#undef ORIX_DECLARE_OPERATION_VALUE

} // namespace orix
