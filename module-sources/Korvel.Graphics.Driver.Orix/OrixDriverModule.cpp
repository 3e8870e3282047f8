// Start-up of the GPU driver: it joins the graphics-driver registry, and leaves it at exit.
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Korvel_Graphics_Driver_Orix()
{
    using Korvel::Graphics::Driver::Orix::orixGraphicsDriver;
    orixGraphicsDriver().initialize();
    Korvel::Core::registerAtExit([] { orixGraphicsDriver().finalize(); });
}
