// A child window laid over a swap chain's window, which the swap chain presents into in
// place of the window itself; made when the swap chain is created with the overlay flag.
#pragma once

#include "orix/orix.h"

#include <cstdint>
#include <memory>

namespace OrixCommon {

class OverlaySwapChainWindow {
public:
    OverlaySwapChainWindow(int32_t x, int32_t y, int32_t width, int32_t height)
        : x(x), y(y), width(width), height(height)
    {
    }
    virtual ~OverlaySwapChainWindow() = default;

    OverlaySwapChainWindow(const OverlaySwapChainWindow&) = delete;
    OverlaySwapChainWindow& operator=(const OverlaySwapChainWindow&) = delete;

    virtual int32_t update() = 0;
    // Native window handles, as the swap chain's create info carries them: the caller's
    // window and the overlay laid over it.
    virtual void* getParentWindowHandle() = 0;
    virtual void* getWindowHandle() = 0;
    // Each keeps what it does not change of the position and size.
    virtual int32_t setSize(int32_t width, int32_t height) = 0;
    virtual int32_t setPosition(int32_t x, int32_t y) = 0;
    virtual int32_t setRectangle(int32_t x, int32_t y, int32_t width, int32_t height) = 0;

protected:
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// The overlay of a swap chain's create info: a Win32 child window of its window when the
// window-system name is "win32" or empty (null counts as empty), laid at the create info's
// overlay position with its size. Empty for any other window system and when the window
// cannot be made; the swap chain then presents into the caller's window.
std::shared_ptr<OverlaySwapChainWindow> createOverlaySwapChainWindow(const orix_swap_chain_create_info& info);

} // namespace OrixCommon
