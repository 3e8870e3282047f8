// The plain Win32 types that both stand-in layers are written against (the window calls here,
// the Direct3D 12 surface beside them): integers and strings of the platform's widths, its
// truth values and its rectangle. Window handles are each layer's own.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using LPCSTR = const char*;

// Macros, as other C headers define the same two names.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
