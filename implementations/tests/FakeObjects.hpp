// Fake objects of every Orix interface, for tests that drive the entries and the object
// model without a backend: Fake<orix::texture> and so on. Every operation counts its call and
// answers 0 or null; a test derives from a fake and overrides what it needs. The fakes are
// expanded from the master list, so they follow it when an operation is added or changed.
#pragma once

#include "CInterface/Ref.hpp"

#include <cstddef>
#include <tuple>

namespace OrixTest {

// The type of the operation's parameter number index (0 is the first after the handle) of the
// C entry Entry, as the interface class declares it.
template <class Entry, std::size_t index>
struct OperationParameter;
template <class Result, class Handle, class... Parameters, std::size_t index>
struct OperationParameter<Result(Handle, Parameters...), index> {
    using type =
        typename orix::detail::operation_parameter<std::tuple_element_t<index, std::tuple<Parameters...>>>::type;
};
template <class Entry, std::size_t index>
using OperationParameterType = typename OperationParameter<Entry, index>::type;

template <class Interface>
struct Fake;

} // namespace OrixTest

// The number of names in an argument list (the handle included), and the operation's parameter
// list of that many names less one.
#define ORIX_FAKE_COUNT(...) ORIX_FAKE_COUNT_(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define ORIX_FAKE_COUNT_(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, count, ...) count
#define ORIX_FAKE_P(name, index) ::OrixTest::OperationParameterType<decltype(::name), index>
#define ORIX_FAKE_PARAMETERS(name, count) ORIX_FAKE_PARAMETERS_(name, count)
#define ORIX_FAKE_PARAMETERS_(name, count) ORIX_FAKE_PARAMETERS_##count(name)
#define ORIX_FAKE_PARAMETERS_1(n)
#define ORIX_FAKE_PARAMETERS_2(n) ORIX_FAKE_P(n, 0)
#define ORIX_FAKE_PARAMETERS_3(n) ORIX_FAKE_PARAMETERS_2(n), ORIX_FAKE_P(n, 1)
#define ORIX_FAKE_PARAMETERS_4(n) ORIX_FAKE_PARAMETERS_3(n), ORIX_FAKE_P(n, 2)
#define ORIX_FAKE_PARAMETERS_5(n) ORIX_FAKE_PARAMETERS_4(n), ORIX_FAKE_P(n, 3)
#define ORIX_FAKE_PARAMETERS_6(n) ORIX_FAKE_PARAMETERS_5(n), ORIX_FAKE_P(n, 4)
#define ORIX_FAKE_PARAMETERS_7(n) ORIX_FAKE_PARAMETERS_6(n), ORIX_FAKE_P(n, 5)
#define ORIX_FAKE_PARAMETERS_8(n) ORIX_FAKE_PARAMETERS_7(n), ORIX_FAKE_P(n, 6)
#define ORIX_FAKE_PARAMETERS_9(n) ORIX_FAKE_PARAMETERS_8(n), ORIX_FAKE_P(n, 7)
#define ORIX_FAKE_PARAMETERS_10(n) ORIX_FAKE_PARAMETERS_9(n), ORIX_FAKE_P(n, 8)
#define ORIX_FAKE_PARAMETERS_11(n) ORIX_FAKE_PARAMETERS_10(n), ORIX_FAKE_P(n, 9)
#define ORIX_FAKE_PARAMETERS_12(n) ORIX_FAKE_PARAMETERS_11(n), ORIX_FAKE_P(n, 10)
#define ORIX_FAKE_PARAMETERS_13(n) ORIX_FAKE_PARAMETERS_12(n), ORIX_FAKE_P(n, 11)
#define ORIX_FAKE_PARAMETERS_14(n) ORIX_FAKE_PARAMETERS_13(n), ORIX_FAKE_P(n, 12)
#define ORIX_FAKE_PARAMETERS_15(n) ORIX_FAKE_PARAMETERS_14(n), ORIX_FAKE_P(n, 13)
#define ORIX_FAKE_PARAMETERS_16(n) ORIX_FAKE_PARAMETERS_15(n), ORIX_FAKE_P(n, 14)

#define ORIX_FAKE_OPERATION_GET_PLATFORMS(name, operation, return_type, arguments)
#define ORIX_FAKE_OPERATION_ADD_REFERENCE(name, operation, return_type, arguments)
#define ORIX_FAKE_OPERATION_RELEASE(name, operation, return_type, arguments)
#define ORIX_FAKE_OPERATION_RESULT(name, operation, return_type, arguments)               \
    return_type operation(ORIX_FAKE_PARAMETERS(name, ORIX_FAKE_COUNT arguments)) override \
    {                                                                                     \
        ++calls;                                                                          \
        return {};                                                                        \
    }
#define ORIX_FAKE_OPERATION_VALUE ORIX_FAKE_OPERATION_RESULT

#define ORIX_INTERFACE_BEGIN(interface)                        \
    template <>                                                \
    struct OrixTest::Fake<orix::interface> : orix::interface { \
        int calls = 0;
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_FAKE_OPERATION_##kind(name, operation, return_type, arguments)
#define ORIX_INTERFACE_END(interface) \
    }                                 \
    ;
#include "orix/orix_functions.inc"

#undef ORIX_FAKE_COUNT
#undef ORIX_FAKE_COUNT_
#undef ORIX_FAKE_P
#undef ORIX_FAKE_PARAMETERS
#undef ORIX_FAKE_PARAMETERS_
#undef ORIX_FAKE_OPERATION_GET_PLATFORMS
#undef ORIX_FAKE_OPERATION_ADD_REFERENCE
#undef ORIX_FAKE_OPERATION_RELEASE
#undef ORIX_FAKE_OPERATION_RESULT
#undef ORIX_FAKE_OPERATION_VALUE
