// How a window description becomes the arguments of SDL_CreateWindow.
#pragma once

#include "Korvel.Graphics.WindowSystem/WindowCreateInfo.hpp"

#include <cstdint>

namespace Korvel::Graphics::WindowSystem::SDL2 {

// Shown and high-DPI aware, unless hidden; plus resizable, borderless and fullscreen.
std::uint32_t sdlWindowFlags(const WindowCreateInfo& info);
// The requested position, or SDL's centred position on both axes.
Math::Int2 sdlWindowPosition(const WindowCreateInfo& info);

} // namespace Korvel::Graphics::WindowSystem::SDL2
