/*
 * Hands out one shared driver object, which makes a new window system on each request.
 */
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystemDriver.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystem.hpp"

namespace Korvel::Graphics::WindowSystem::SDL2 {
namespace {

// Constant-initialized, so it is ready before any dynamic initializer runs.
constinit SdlWindowSystemDriver theDriver;

} // namespace

SdlWindowSystemDriver& sdlWindowSystemDriver()
{
    return theDriver;
}

Core::SharedPointer<WindowSystem> SdlWindowSystemDriver::createWindowSystem()
{
    return Core::makeSharedObject<SdlWindowSystem>();
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
