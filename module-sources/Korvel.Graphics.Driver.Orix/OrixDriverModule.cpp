// Start-up of the GPU driver: it joins the graphics-driver registry (and leaves it at exit),
// SDL2 windows on its devices draw their canvas through it, and engine views their overlays.
#include "Korvel.Graphics.Driver.Orix/GpuCanvasRenderer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixOverlayRenderer.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlWindow.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

namespace {

Korvel::Core::SharedPointer<Korvel::Graphics::WindowSystem::CanvasRenderer> gpuCanvasRendererFor(
    const Korvel::Core::SharedPointer<Korvel::Graphics::WindowSystem::SDL2::SdlWindow>& window)
{
    return Korvel::Graphics::Driver::Orix::GpuCanvasRenderer::create(window);
}

} // namespace

extern "C" void korvelInitializeModule_Korvel_Graphics_Driver_Orix()
{
    using Korvel::Graphics::Driver::Orix::orixGraphicsDriver;
    orixGraphicsDriver().initialize();
    Korvel::Graphics::WindowSystem::SDL2::installGpuCanvasRendererFactory(&gpuCanvasRendererFor);
    Korvel::Graphics::Driver::installOverlayRendererFactory(&Korvel::Graphics::Driver::Orix::createOrixOverlayRenderer);
    Korvel::Core::registerAtExit([] { orixGraphicsDriver().finalize(); });
}
