// A window of the in-process Win32 table, for swap chains with an overlay. Apart from the
// backend's headers: the two platforms' headers each name their own window handle type.
#include "Win32Windows/Win32Windows.hpp"

namespace {

LRESULT parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void* createWin32ParentWindow()
{
    WNDCLASSEXW parentClass{};
    parentClass.size = sizeof parentClass;
    parentClass.windowProcedure = parentProcedure;
    parentClass.className = L"SwapChainTestParent";
    RegisterClassExW(&parentClass);
    return CreateWindowExW(0, L"SwapChainTestParent", L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200, nullptr,
        nullptr, nullptr, nullptr);
}

void destroyWin32ParentWindow(void* window)
{
    DestroyWindow(static_cast<HWND>(window));
}

bool windowPosition(void* window, int& x, int& y)
{
    const std::optional<Win32Windows::WindowState> state = Win32Windows::windowState(static_cast<HWND>(window));
    if (!state)
        return false;
    x = state->x;
    y = state->y;
    return true;
}
