#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {

SdlWindow::~SdlWindow()
{
    if (handle_)
        destroy();
}

void SdlWindow::destroy()
{
    if (!handle_)
        return;
    // Forgetting the window may drop the window system's reference to it.
    Core::SharedPointer<SdlWindow> keepAlive = Core::strongFromSelf(this);
    if (owner_) {
        std::exchange(owner_, nullptr)->forgetWindow(SDL_GetWindowID(handle_));
    }
    SDL_DestroyWindow(std::exchange(handle_, nullptr));
}

Math::Int2 SdlWindow::getSize()
{
    int width = 0;
    int height = 0;
    if (handle_)
        SDL_GetWindowSize(handle_, &width, &height);
    return {width, height};
}

void SdlWindow::captureMouse()
{
    SDL_CaptureMouse(SDL_TRUE);
}

void SdlWindow::releaseMouse()
{
    SDL_CaptureMouse(SDL_FALSE);
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
