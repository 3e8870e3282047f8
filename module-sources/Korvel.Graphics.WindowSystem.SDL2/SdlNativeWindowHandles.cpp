/*
 * Asks SDL for a window's native handles and copies them into the swap chain's creation info,
 * which stays untouched when the result is false.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlNativeWindowHandles.hpp"

#include <SDL_syswm.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

bool fillNativeWindowHandles(SDL_Window* window, Driver::SwapChainCreateInfo& info)
{
    SDL_SysWMinfo wm;
    SDL_zero(wm);
    // The oldest layout that carries every handle used here.
    wm.version.major = 2;
    wm.version.minor = 0;
    wm.version.patch = 9;
    // SDL reads the version to learn which structure layout the caller expects, so it must be
    // filled in first.
    if (!SDL_GetWindowWMInfo(window, &wm))
        return false;
    switch (wm.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
        info.windowSystemName = Basl::String::fromCString("xlib");
        info.displayHandle = reinterpret_cast<std::uint64_t>(wm.info.x11.display);
        info.windowHandle = static_cast<std::uint64_t>(wm.info.x11.window);
        return true;
#endif
    default: return false;
    }
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
