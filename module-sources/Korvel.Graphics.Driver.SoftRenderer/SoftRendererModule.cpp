// Start-up of the software renderer: its driver joins the registry, and leaves it at exit.
#include "Korvel.Graphics.Driver.SoftRenderer/SoftGraphicsDriver.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Korvel_Graphics_Driver_SoftRenderer()
{
    using Korvel::Graphics::Driver::SoftRenderer::softGraphicsDriver;
    softGraphicsDriver().initialize();
    Korvel::Core::registerAtExit([] { softGraphicsDriver().finalize(); });
}
