// What a window on the X display shows, read back from the X server, for the tests that check
// what a swap chain presented into it.
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

namespace Korvel::Graphics::Driver::Orix::Testing {

// The window's X display and window; both null when it is not an X11 window.
inline SDL_SysWMinfo x11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        info.info.x11 = {};
    return info;
}

// The top-left width x height pixels as 0xRRGGBB, row by row, once the server has handled
// every request so far; empty when the window cannot be read.
inline std::vector<std::uint32_t> readX11Window(SDL_Window* window, unsigned width, unsigned height)
{
    const SDL_SysWMinfo info = x11WindowOf(window);
    std::vector<std::uint32_t> pixels;
    if (info.info.x11.display == nullptr)
        return pixels;
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    pixels.reserve(std::size_t(width) * height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            pixels.push_back(std::uint32_t(XGetPixel(image, int(x), int(y)) & 0xffffff));
    XDestroyImage(image);
    return pixels;
}

// Puts the window above the others on the display.
inline void raiseX11Window(SDL_Window* window)
{
    const SDL_SysWMinfo info = x11WindowOf(window);
    if (info.info.x11.display != nullptr)
        XRaiseWindow(info.info.x11.display, info.info.x11.window);
}

} // namespace Korvel::Graphics::Driver::Orix::Testing
