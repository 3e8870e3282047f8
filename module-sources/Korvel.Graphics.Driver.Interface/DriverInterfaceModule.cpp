// Start-up of the device interface module: the driver registry is freed at exit, after the
// driver modules (started later, so finalised earlier) have left it.
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Korvel_Graphics_Driver_Interface()
{
    Korvel::Core::registerAtExit(&Korvel::Graphics::Driver::GraphicsDriverRegistry::destroyAtExit);
}
