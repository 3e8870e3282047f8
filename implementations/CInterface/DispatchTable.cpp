#include "CInterface/DispatchTable.hpp"

// Built at link time from the library's own entries; with the library linked
// -Bsymbolic, a loader that exports the same names cannot capture these words.
constinit const orix_icd_dispatch_table orix_icd_dispatch = {
    ORIX_ICD_DISPATCH_FIRST_WORD_VALUE,
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    &::name,
#include "orix/orix_functions.inc"
    0,
};
