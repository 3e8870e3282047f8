/*
 * Makes a disabled Win32 child window over the caller's window and keeps track of its rectangle.
 * createWin32OverlayWindow registers the window class, creates the window and passes both handles
 * to the object, which from then on owns the overlay but not the parent. The setters call
 * SetWindowPos first and then store the new values in the base class's fields, which later calls
 * pass back in.
 */
#include "Common/OverlaySwapChainWin32Window.hpp"

#include <mutex>

namespace OrixCommon {
namespace {

constexpr const wchar_t* className = L"ORIXSwapChainOverlayWindowClass";

// Validates what needs painting without drawing: the swap chain's images cover the window.
LRESULT overlayWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // BeginPaint and EndPaint mark the update region as valid; without them Windows would keep
    // sending WM_PAINT.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerWindowClass()
{
    // The background brush stays null, so Windows erases nothing behind the images.
    WNDCLASSEXW windowClass{};
    windowClass.size = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.windowProcedure = overlayWindowProcedure;
    windowClass.className = className;
    // A class registered already serves as well.
    RegisterClassExW(&windowClass);
}

} // namespace

OverlaySwapChainWin32Window::OverlaySwapChainWin32Window(
    int32_t x, int32_t y, int32_t width, int32_t height, HWND parentWindow, HWND window)
    : OverlaySwapChainWindow(x, y, width, height), parentWindow(parentWindow), window(window)
{
}

OverlaySwapChainWin32Window::~OverlaySwapChainWin32Window()
{
    // DestroyWindow works only on the thread that created the window, so the last reference has to
    // be dropped there.
    DestroyWindow(window);
}

int32_t OverlaySwapChainWin32Window::update()
{
    return 0;
}

void* OverlaySwapChainWin32Window::getParentWindowHandle()
{
    return parentWindow;
}

void* OverlaySwapChainWin32Window::getWindowHandle()
{
    return window;
}

int32_t OverlaySwapChainWin32Window::setSize(int32_t newWidth, int32_t newHeight)
{
    SetWindowPos(window, nullptr, x, y, newWidth, newHeight, SWP_NOZORDER | SWP_NOMOVE);
    width = newWidth;
    height = newHeight;
    return 0;
}

int32_t OverlaySwapChainWin32Window::setPosition(int32_t newX, int32_t newY)
{
    // A child's position counts from the parent's client area: (0, 0) is its top left corner.
    SetWindowPos(window, nullptr, newX, newY, width, height, SWP_NOZORDER | SWP_NOSIZE);
    x = newX;
    y = newY;
    return 0;
}

int32_t OverlaySwapChainWin32Window::setRectangle(int32_t newX, int32_t newY, int32_t newWidth, int32_t newHeight)
{
    SetWindowPos(window, nullptr, newX, newY, newWidth, newHeight, SWP_NOZORDER);
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    return 0;
}

std::shared_ptr<OverlaySwapChainWindow> createWin32OverlayWindow(const orix_swap_chain_create_info& info)
{
    static std::once_flag registered;
    std::call_once(registered, registerWindowClass);

    const auto parent = static_cast<HWND>(info.window);
    const auto width = static_cast<int32_t>(info.width);
    const auto height = static_cast<int32_t>(info.height);
    HWND window = CreateWindowExW(WS_EX_TRANSPARENT, className, L"ORIXOverlay", WS_CHILD | WS_VISIBLE | WS_DISABLED,
        info.x, info.y, width, height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    // WS_CHILD demands a parent, so a null info.window ends here, as does a class that could not
    // be registered.
    if (window == nullptr)
        return {};
    EnableWindow(window, FALSE);
    return std::make_shared<OverlaySwapChainWin32Window>(info.x, info.y, width, height, parent, window);
}

} // namespace OrixCommon
