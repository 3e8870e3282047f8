// What the X server shows of a window, for tests of windows that a GPU device presents into
// (whose pixels the SDL renderer does not hold), and the placing of such windows where the whole
// of them shows. The test links X11.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Korvel::Graphics::WindowSystem::SDL2 {

// The top-left width x height pixels of a viewable window as 0xRRGGBB, row by row, once the
// server has handled every request so far; empty when the window is not viewable. Only the part
// that lies on the screen is read, as the server refuses (with an error that ends the process)
// a rectangle reaching past it: pixels off the screen are 0.
inline std::vector<std::uint32_t> readXWindowPixels(Display* display, ::Window window, int width, int height)
{
    XSync(display, False);
    XWindowAttributes attributes;
    XWindowAttributes screen;
    if (width <= 0 || height <= 0 || !XGetWindowAttributes(display, window, &attributes) ||
        attributes.map_state != IsViewable || !XGetWindowAttributes(display, attributes.root, &screen))
        return {};
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min({width, attributes.width, screen.width - x});
    const int bottom = std::min({height, attributes.height, screen.height - y});
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
    if (right <= left || bottom <= top)
        return pixels;
    XImage* image =
        XGetImage(display, window, left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return std::uint32_t((pixel >> shift) & mask);
    };
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            const unsigned long pixel = XGetPixel(image, column - left, row - top);
            pixels[std::size_t(row) * std::size_t(width) + std::size_t(column)] =
                channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
                channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return pixels;
}

// The same pixels as a picture; empty when the window is not viewable.
inline WindowPicture readXWindowPicture(Display* display, ::Window window, int width, int height)
{
    WindowPicture picture;
    const std::vector<std::uint32_t> pixels = readXWindowPixels(display, window, width, height);
    if (pixels.empty())
        return picture;
    picture.width = width;
    picture.height = height;
    for (std::uint32_t pixel : pixels)
        picture.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
    return picture;
}

// The window's X display and window; both null when it is not an X11 window.
inline SDL_SysWMinfo x11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        info.info.x11 = {};
    return info;
}

inline std::vector<std::uint32_t> readXWindowPixels(SDL_Window* window, int width, int height)
{
    const SDL_SysWMinfo info = x11WindowOf(window);
    if (info.info.x11.display == nullptr)
        return {};
    return readXWindowPixels(info.info.x11.display, info.info.x11.window, width, height);
}

// The whole window; empty when it is not an X11 window or the server gives no image.
inline WindowPicture readXWindowPicture(SDL_Window* window)
{
    const SDL_SysWMinfo info = x11WindowOf(window);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (info.info.x11.display == nullptr)
        return {};
    return readXWindowPicture(info.info.x11.display, info.info.x11.window, width, height);
}

// Puts the window above the others on the display.
inline void raiseXWindow(SDL_Window* window)
{
    const SDL_SysWMinfo info = x11WindowOf(window);
    if (info.info.x11.display != nullptr)
        XRaiseWindow(info.info.x11.display, info.info.x11.window);
}

// Moves the window into the bottom-right corner of its screen: away from the centre, where
// programs' windows open, and wholly on the screen when the screen is at least as large.
inline void moveToScreenCorner(SDL_Window* window)
{
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_SetWindowPosition(window, screen.x + std::max(0, screen.w - width), screen.y + std::max(0, screen.h - height));
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
