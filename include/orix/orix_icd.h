/* The dispatch table shared by the loader and every driver library.
 *
 * The first word of every handle is the address of its driver's table. Word 0 holds the
 * value 10 (read by nobody), words 1 to 366 the driver's exports in dispatch order and
 * word 367 is 0. The loader calls word k of the table behind a handle for the export whose
 * dispatch word is k; the order is therefore a fixed contract between loaders and drivers.
 */
#ifndef ORIX_ORIX_ICD_H
#define ORIX_ORIX_ICD_H

#include "orix/orix.h"

#define ORIX_ICD_DISPATCH_WORD_COUNT 368
#define ORIX_ICD_DISPATCH_FIRST_WORD_VALUE 10

typedef struct orix_icd_dispatch_table {
    uint64_t first_word;
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    return_type(*name) parameters;
#include "orix/orix_functions.inc"
    uint64_t terminator;
} orix_icd_dispatch_table;

ORIX_STATIC_ASSERT(
    sizeof(orix_icd_dispatch_table) == ORIX_ICD_DISPATCH_WORD_COUNT * 8, "the dispatch table has 368 words");
ORIX_STATIC_ASSERT(offsetof(orix_icd_dispatch_table, terminator) == 367 * 8, "word 367 terminates the table");
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_STATIC_ASSERT(offsetof(orix_icd_dispatch_table, name) == (word)*8, #name " has dispatch word " #word);
#include "orix/orix_functions.inc"

/* The table behind a handle of any kind. */
#define ORIX_ICD_DISPATCH_OF(handle) (*(const orix_icd_dispatch_table* const*)(handle))

#endif
