// The exported C entries of every interface but orixGetPlatforms (PlatformEntry.cpp),
// expanded from the master list.
#include "CInterface/EntryCalls.hpp"

#include <cstddef>

// Expands to nothing, because orixGetPlatforms has its own definition; an entry body here would
// define it twice.
#define ORIX_ENTRY_GET_PLATFORMS(interface, name, operation, return_type, parameters, arguments, null_pointer_check)
// The arguments come with their own parentheses, so the name in front of them becomes a call. The
// null test is left to retainEntry, and null_pointer_check goes unused.
#define ORIX_ENTRY_ADD_REFERENCE(interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    return_type name parameters                                                                                      \
    {                                                                                                                \
        return OrixCommon::retainEntry arguments;                                                                    \
    }
// The call may free the record behind the handle, so nothing in the body touches the handle
// afterwards.
#define ORIX_ENTRY_RELEASE(interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    return_type name parameters                                                                                \
    {                                                                                                          \
        return OrixCommon::releaseEntry arguments;                                                             \
    }
// The check is an expression over the parameters and runs before resultEntry tests the handle.
// Either failure gives ORIX_NULL_POINTER, and the operation is not called.
#define ORIX_ENTRY_RESULT(interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    return_type name parameters                                                                               \
    {                                                                                                         \
        if (null_pointer_check)                                                                               \
            return ORIX_NULL_POINTER;                                                                         \
        return OrixCommon::resultEntry<&orix::interface::operation> arguments;                                \
    }
// The return type has no room for an error code, so null_pointer_check is not applied here;
// valueEntry handles the null handle.
#define ORIX_ENTRY_VALUE(interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    return_type name parameters                                                                              \
    {                                                                                                        \
        return OrixCommon::valueEntry<&orix::interface::operation> arguments;                                \
    }

// Pasting the kind picks the macro above: RESULT gives ORIX_ENTRY_RESULT. A kind without such a
// macro does not compile.
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_ENTRY_##kind(interface, name, operation, return_type, parameters, arguments, null_pointer_check)
#include "orix/orix_functions.inc"
