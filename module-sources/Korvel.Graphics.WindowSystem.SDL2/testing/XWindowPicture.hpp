// What the X server shows of an SDL window, for tests of windows that a GPU device presents into
// (whose pixels the SDL renderer does not hold). The test links X11.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/testing/RecordedWindowPictures.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

// Empty when the window is not an X11 one or the server gives no image.
inline WindowPicture readXWindowPicture(SDL_Window* window)
{
    WindowPicture picture;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return picture;
    SDL_GetWindowSize(window, &picture.width, &picture.height);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(picture.width),
        unsigned(picture.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return int((pixel >> shift) & mask);
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back(
                {channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask)});
        }
    XDestroyImage(image);
    return picture;
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
