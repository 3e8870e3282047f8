#pragma once
// A window of the SDL2 window system. It stays registered with its window system, and so alive,
// from its creation until destroy.
#include "Korvel.Graphics.WindowSystem/Window.hpp"

#include <SDL.h>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlWindowSystem;

class SdlWindow final : public Window {
    KORVEL_CLASS(SdlWindow, Window)

    SdlWindow(SDL_Window* handle, SdlWindowSystem* owner) : handle_(handle), owner_(owner) {}
    ~SdlWindow() override;

    void destroy() override;
    Math::Int2 getSize() override;
    void captureMouse() override;
    void releaseMouse() override;

    SDL_Window* sdlWindow() const { return handle_; }
    bool isOpen() const { return handle_ != nullptr; }

private:
    SDL_Window* handle_;
    SdlWindowSystem* owner_; // not owned; cleared on destroy
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
