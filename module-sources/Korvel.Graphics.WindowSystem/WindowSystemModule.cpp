// The window-system module's initialiser: the registry and the current window system are
// released at exit (the current one first, as the at-exit registry runs newest first).
#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Korvel_Graphics_WindowSystem()
{
    using namespace Korvel::Graphics::WindowSystem;
    Korvel::Core::registerAtExit(&WindowSystemRegistry::destroyAtExit);
    Korvel::Core::registerAtExit(&releaseCurrentWindowSystem);
}
