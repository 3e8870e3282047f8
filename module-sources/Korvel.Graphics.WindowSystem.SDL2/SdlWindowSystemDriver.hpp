// The driver of the SDL2 window system: supported everywhere, neither preferred nor a fallback.
#pragma once

#include "Korvel.Graphics.WindowSystem/WindowSystemDriver.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {

class SdlWindowSystemDriver final : public WindowSystemDriver {
public:
    bool isFallback() override { return false; }
    bool isSupported() override { return true; }
    bool isPreferred() override { return false; }
    Core::SharedPointer<WindowSystem> createWindowSystem() override;
};

SdlWindowSystemDriver& sdlWindowSystemDriver();

} // namespace Korvel::Graphics::WindowSystem::SDL2
