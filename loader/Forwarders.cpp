// Every export but orixGetPlatforms: a null test, then a tail call into the driver's export of
// the same dispatch word, found through the table the handle's first word points to. The
// loader never looks further into a handle, so one loader serves objects of any driver. A
// driver may leave words of its table empty: such a call is refused as unimplemented (a null
// or 0 answer for exports that give a value) instead of jumping to address 0.
#include "orix/orix_icd.h"

#define ORIX_FIRST_ARGUMENT(first, ...) first

#define ORIX_FORWARD(name, return_type, parameters, arguments, null_answer, empty_answer) \
    extern "C" return_type name parameters                                                \
    {                                                                                     \
        if (ORIX_FIRST_ARGUMENT arguments == nullptr)                                     \
            return null_answer;                                                           \
        const auto entry = ORIX_ICD_DISPATCH_OF(ORIX_FIRST_ARGUMENT arguments)->name;     \
        if (entry == nullptr)                                                             \
            return empty_answer;                                                          \
        return entry arguments;                                                           \
    }

#define ORIX_FORWARD_GET_PLATFORMS(name, return_type, parameters, arguments)
#define ORIX_FORWARD_ADD_REFERENCE(name, return_type, parameters, arguments) \
    ORIX_FORWARD(name, return_type, parameters, arguments, ORIX_NULL_POINTER, ORIX_UNIMPLEMENTED)
#define ORIX_FORWARD_RELEASE(name, return_type, parameters, arguments) \
    ORIX_FORWARD(name, return_type, parameters, arguments, ORIX_NULL_POINTER, ORIX_UNIMPLEMENTED)
#define ORIX_FORWARD_RESULT(name, return_type, parameters, arguments) \
    ORIX_FORWARD(name, return_type, parameters, arguments, ORIX_NULL_POINTER, ORIX_UNIMPLEMENTED)
#define ORIX_FORWARD_VALUE(name, return_type, parameters, arguments) \
    ORIX_FORWARD(name, return_type, parameters, arguments, {}, {})

#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_FORWARD_##kind(name, return_type, parameters, arguments)
#include "orix/orix_functions.inc"
