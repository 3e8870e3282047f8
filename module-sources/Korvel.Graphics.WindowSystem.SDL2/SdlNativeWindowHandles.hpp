// The native handles of an SDL window, as a GPU swap chain takes them.
#pragma once

#include "Korvel.Graphics.Driver.Interface/SwapChainCreateInfo.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

// Fills the window-system name ("xlib") and the display and window handles; false when SDL
// gives none or the window system is not one the GPU driver supports.
bool fillNativeWindowHandles(SDL_Window* window, Driver::SwapChainCreateInfo& info);

} // namespace Korvel::Graphics::WindowSystem::SDL2
