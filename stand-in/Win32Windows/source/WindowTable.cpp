// The window table behind the Win32 window calls: registered classes and the windows made
// from them, keyed by handle so that a stale or foreign handle is refused, never followed.
#include "Win32Windows/Win32Windows.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The address of this record is the window's handle. The table owns it through a unique_ptr, so
// the address stays the same while other windows come and go.
struct Win32Window {
    Win32Windows::WindowState state;
    WNDPROC procedure;
};

// Empty, because only the address of an instance matters: it serves as a handle and holds nothing
// to read.
struct Win32Module { };

struct Win32DeviceContext { };

namespace {

struct ClassRecord {
    UINT style;
    WNDPROC procedure;
};

// One mutex guards all three maps. The functions below take it before touching them and hold it
// until their answer is copied out.
struct WindowTable {
    std::mutex mutex;
    std::map<std::wstring, ClassRecord> classes;
    std::map<std::wstring, int> registrationRequests;
    std::map<HWND, std::unique_ptr<Win32Window>> windows;

    // The caller must hold the mutex. The handle is only compared as a key, so null or an unknown
    // pointer gives null without being dereferenced.
    Win32Window* find(HWND handle)
    {
        const auto found = windows.find(handle);
        return found != windows.end() ? found->second.get() : nullptr;
    }
};

// Built on first use, so window calls made during static initialisation of other files find it
// ready.
WindowTable& table()
{
    static WindowTable instance;
    return instance;
}

Win32Module processModule;
Win32DeviceContext paintingContext;

} // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if (windowClass == nullptr || windowClass->size != sizeof(WNDCLASSEXW) || windowClass->className == nullptr ||
        windowClass->windowProcedure == nullptr)
        return 0;
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    const std::wstring name = windowClass->className;
    // Counted before the insertion, so a refused duplicate counts as well; records rejected above
    // do not.
    ++windows.registrationRequests[name];
    // emplace leaves an existing class untouched: the first registration keeps its style and
    // procedure.
    if (!windows.classes.emplace(name, ClassRecord{windowClass->style, windowClass->windowProcedure}).second)
        return 0;
    // Classes are never removed, so the count after insertion serves as the atom: 1 for the first
    // class, 2 for the second.
    return static_cast<ATOM>(windows.classes.size());
}

HWND CreateWindowExW(DWORD extendedStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU, HINSTANCE, void*)
{
    if (className == nullptr)
        return nullptr;
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    const auto windowClass = windows.classes.find(className);
    if (windowClass == windows.classes.end())
        return nullptr;
    // A given parent must be in the table whatever the style; a null parent is refused only for
    // WS_CHILD.
    if (parent != nullptr ? windows.find(parent) == nullptr : (style & WS_CHILD) != 0)
        return nullptr;

    auto window = std::make_unique<Win32Window>();
    // The last two values are enabled and needsPainting: a window starts enabled unless
    // WS_DISABLED is set, and awaits painting only if WS_VISIBLE is.
    window->state = {className, windowName != nullptr ? windowName : L"", style, extendedStyle, x, y, width, height,
        parent, (style & WS_DISABLED) == 0, (style & WS_VISIBLE) != 0};
    window->procedure = windowClass->second.procedure;
    // Taken before the move below, which leaves window null.
    HWND handle = window.get();
    windows.windows.emplace(handle, std::move(window));
    return handle;
}

BOOL DestroyWindow(HWND window)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    if (windows.find(window) == nullptr)
        return FALSE;
    // Children go with their parent, and their children with them.
    std::vector<HWND> doomed{window};
    // The list grows while it is walked, hence the index: push_back may move its elements. With A
    // the parent of B and B of C, it goes from A to A, B and then A, B, C. Erasing waits until the
    // walk is over, because it would invalidate the iterator of the inner loop.
    for (size_t i = 0; i < doomed.size(); ++i) {
        for (const auto& [handle, record] : windows.windows) {
            if (record->state.parent == doomed[i])
                doomed.push_back(handle);
        }
    }
    for (HWND handle : doomed)
        windows.windows.erase(handle);
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    Win32Window* record = windows.find(window);
    if (record == nullptr)
        return FALSE;
    // Read before the overwrite. FALSE therefore means either that the window was enabled or that
    // the handle is unknown.
    const bool wasDisabled = !record->state.enabled;
    record->state.enabled = enable != FALSE;
    return wasDisabled ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    Win32Window* record = windows.find(window);
    if (record == nullptr)
        return FALSE;
    Win32Windows::WindowState& state = record->state;
    if ((flags & SWP_NOMOVE) == 0) {
        state.x = x;
        state.y = y;
    }
    if ((flags & SWP_NOSIZE) == 0) {
        state.width = width;
        state.height = height;
    }
    // Painting is due unless both flags are set, even when the new values equal the old.
    // SWP_NOSIZE alone gives 1 against a mask of 3, so a visible window is marked; with both flags
    // the earlier mark stays.
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        state.needsPainting = (state.style & WS_VISIBLE) != 0;
    return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR moduleName)
{
    return moduleName == nullptr ? &processModule : nullptr;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copied under the lock and called after its release. The mutex is not recursive, so a
    // procedure calling BeginPaint would otherwise deadlock.
    WNDPROC procedure = nullptr;
    {
        WindowTable& windows = table();
        std::lock_guard lock(windows.mutex);
        if (Win32Window* record = windows.find(window))
            procedure = record->procedure;
    }
    // Outside the lock: the procedure calls back into the table.
    return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    Win32Window* record = windows.find(window);
    if (record == nullptr || paint == nullptr)
        return nullptr;
    // The paint rectangle is relative to the window: one of 200 by 100 at x 50 gets 0, 0, 200,
    // 100.
    const Win32Windows::WindowState& state = record->state;
    *paint = {&paintingContext, FALSE, {0, 0, state.width, state.height}};
    record->state.needsPainting = false;
    return &paintingContext;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT*)
{
    // IsWindow takes the mutex itself, so it must not be held here.
    return IsWindow(window);
}

BOOL IsWindow(HWND window)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    return windows.find(window) != nullptr ? TRUE : FALSE;
}

namespace Win32Windows {

std::optional<WindowState> windowState(HWND window)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    // Returns a copy, which later window calls do not change.
    if (Win32Window* record = windows.find(window))
        return record->state;
    return std::nullopt;
}

int registrationRequests(const std::wstring& className)
{
    WindowTable& windows = table();
    std::lock_guard lock(windows.mutex);
    // Uses find rather than the index operator, so that asking about a class adds no entry.
    const auto found = windows.registrationRequests.find(className);
    return found != windows.registrationRequests.end() ? found->second : 0;
}

} // namespace Win32Windows
