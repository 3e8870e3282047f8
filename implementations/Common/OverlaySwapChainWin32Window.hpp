// The overlay as a Win32 child window that paints nothing, takes no input and lets hit
// tests through to the window below.
#pragma once

#include "Common/OverlaySwapChainWindow.hpp"

#include "Win32Windows/Win32Windows.hpp"

namespace OrixCommon {

class OverlaySwapChainWin32Window final : public OverlaySwapChainWindow {
public:
    OverlaySwapChainWin32Window(int32_t x, int32_t y, int32_t width, int32_t height, HWND parentWindow, HWND window);
    // Destroys the child window.
    ~OverlaySwapChainWin32Window() override;

    int32_t update() override;
    void* getParentWindowHandle() override;
    void* getWindowHandle() override;
    int32_t setSize(int32_t width, int32_t height) override;
    int32_t setPosition(int32_t x, int32_t y) override;
    int32_t setRectangle(int32_t x, int32_t y, int32_t width, int32_t height) override;

private:
    HWND parentWindow;
    HWND window;
};

// The window class is registered once per process; empty when the child window cannot be
// made, for example because the create info's window is not a Win32 window.
std::shared_ptr<OverlaySwapChainWindow> createWin32OverlayWindow(const orix_swap_chain_create_info& info);

} // namespace OrixCommon
