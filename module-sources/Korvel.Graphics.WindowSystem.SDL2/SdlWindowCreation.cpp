/*
 * Translates a window description into SDL's flag bits and position, using plain arithmetic on the
 * flags.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowCreation.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

std::uint32_t sdlWindowFlags(const WindowCreateInfo& info)
{
    // Adding 0x4 to SHOWN (0x4) gives HIDDEN (0x8).
    std::uint32_t flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (info.hidden)
        flags += SDL_WINDOW_SHOWN;
    // Each remaining flag is a separate bit added at most once, so adding equals or-ing: hidden
    // and resizable give 0x2004 + 0x4 + 0x20 = 0x2028.
    if (info.resizable)
        flags += SDL_WINDOW_RESIZABLE;
    if (info.borderless)
        flags += SDL_WINDOW_BORDERLESS;
    if (info.fullscreen)
        flags += SDL_WINDOW_FULLSCREEN;
    return flags;
}

Math::Int2 sdlWindowPosition(const WindowCreateInfo& info)
{
    if (info.position.hasValue())
        return info.position.value();
    return {static_cast<std::int32_t>(SDL_WINDOWPOS_CENTERED), static_cast<std::int32_t>(SDL_WINDOWPOS_CENTERED)};
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
