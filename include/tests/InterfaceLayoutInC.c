/* The interface headers compiled as C11. */
#include "InterfaceLayout.h"

size_t orixInterfaceLayoutInC(size_t* values, size_t capacity)
{
    size_t count = 0;
#define ORIX_STORE_LAYOUT_VALUE(value)   \
    if (count < capacity)                \
        values[count] = (size_t)(value); \
    ++count;
    ORIX_INTERFACE_LAYOUT(ORIX_STORE_LAYOUT_VALUE)
    return count;
}
