// The Win32 window calls that the driver's overlay window makes, declared the way that code
// uses them, over a window table inside the process. Nothing here reaches a display: Linux
// programs name their windows by Xlib ("xlib"), and only windows made through this table are
// Win32 windows. The style and message numbers are this table's own.
#pragma once

#include "Win32Windows/Win32Types.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using ATOM = std::uint16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCWSTR = const wchar_t*;

struct Win32Window;
struct Win32Module;
struct Win32DeviceContext;
using HWND = Win32Window*;
using HINSTANCE = Win32Module*;
using HMODULE = Win32Module*;
using HDC = Win32DeviceContext*;
using HMENU = void*;
using HICON = void*;
using HCURSOR = void*;
using HBRUSH = void*;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Class styles.
constexpr UINT CS_VREDRAW = 0x1;
constexpr UINT CS_HREDRAW = 0x2;

// Window styles and extended styles.
constexpr DWORD WS_CHILD = 0x1;
constexpr DWORD WS_VISIBLE = 0x2;
constexpr DWORD WS_DISABLED = 0x4;
constexpr DWORD WS_POPUP = 0x8;
constexpr DWORD WS_EX_TRANSPARENT = 0x1;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x1;
constexpr UINT SWP_NOMOVE = 0x2;
constexpr UINT SWP_NOZORDER = 0x4;

// Messages.
constexpr UINT WM_PAINT = 0x1;

// The class record; the members the table does not use are kept for the callers that
// fill them.
struct WNDCLASSEXW {
    UINT size; // sizeof(WNDCLASSEXW)
    UINT style;
    WNDPROC windowProcedure;
    int classExtraBytes;
    int windowExtraBytes;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    LPCWSTR menuName;
    LPCWSTR className;
    HICON smallIcon;
};

struct PAINTSTRUCT {
    HDC deviceContext;
    BOOL erase;
    RECT paintRectangle;
};

// 0 when the record's size is wrong, it names no class or no procedure, or the class exists.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
// Null when the class is not registered, or a child window's parent is not a window.
HWND CreateWindowExW(DWORD extendedStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* parameter);
// Destroys the window and its children; FALSE for a handle that names no window.
BOOL DestroyWindow(HWND window);
// Answers whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// The process itself for a null name; null for any other.
HMODULE GetModuleHandleA(LPCSTR moduleName);
// Calls the window's procedure; 0 for a handle that names no window.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Validates the window's region: it needs no painting until it is moved or sized again.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL IsWindow(HWND window);

namespace Win32Windows {

// What the table knows of a window, for tests and diagnostics.
struct WindowState {
    std::wstring className;
    std::wstring title;
    DWORD style;
    DWORD extendedStyle;
    int x, y, width, height;
    HWND parent;
    bool enabled;
    bool needsPainting;
};

std::optional<WindowState> windowState(HWND window);
// How often RegisterClassExW was asked for the class since the process began, whether it
// registered it or not.
int registrationRequests(const std::wstring& className);

} // namespace Win32Windows
