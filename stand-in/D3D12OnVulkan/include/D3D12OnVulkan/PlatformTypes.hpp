// The plain types, result codes and event functions of the platform that the Direct3D 12 code is
// written against, declared the way that code uses them.
#pragma once

#include "Win32Windows/Win32Types.hpp"

#include <cstddef>
#include <cstdint>

using INT = std::int32_t;
using UINT8 = std::uint8_t;
using UINT16 = std::uint16_t;
using UINT64 = std::uint64_t;
using ULONG = std::uint32_t;
using FLOAT = float;
using SIZE_T = std::size_t;
using HRESULT = std::int32_t;
using LPCVOID = const void*;
using HANDLE = void*;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}
constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

// Interface identifiers: 128 bits derived from the interface name, so every interface declared
// here has a distinct one without a registry of numbers.
struct IID {
    std::uint64_t high;
    std::uint64_t low;
    friend constexpr bool operator==(const IID&, const IID&) = default;
};
using REFIID = const IID&;

constexpr IID makeInterfaceId(const char* name)
{
    std::uint64_t high = 14695981039346656037ull;
    std::uint64_t low = 1099511628211ull * 31u;
    for (const char* c = name; *c; ++c) {
        high = (high ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
        low = (low ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }
    return IID{high, low};
}

// Events: kernel objects that the client waits on; fences set them on completion.
constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD EVENT_ALL_ACCESS = 0x1F0003;
constexpr DWORD CREATE_EVENT_MANUAL_RESET = 0x1;
constexpr DWORD CREATE_EVENT_INITIAL_SET = 0x2;

HANDLE CreateEventExA(const void* securityAttributes, LPCSTR name, DWORD flags, DWORD desiredAccess);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL CloseHandle(HANDLE handle);

// A window is named by the Xlib display and window that show it; swap chains read the two when
// they are created. A null window handle makes a swap chain without a window.
struct NativeWindow {
    void* xlibDisplay;
    unsigned long xlibWindow;
};
using HWND = const NativeWindow*;

// Writes the text to the debugger output: the process's standard error, in pieces of at most 4095 bytes.
void OutputDebugStringA(LPCSTR text);
