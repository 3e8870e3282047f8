// The SDL2 window-system module's initialiser: its driver joins the window-system registry and
// leaves it again at exit.
#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindowSystemDriver.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Korvel_Graphics_WindowSystem_SDL2()
{
    using Korvel::Graphics::WindowSystem::SDL2::sdlWindowSystemDriver;
    sdlWindowSystemDriver().initialize();
    Korvel::Core::registerAtExit([] { sdlWindowSystemDriver().finalize(); });
}
