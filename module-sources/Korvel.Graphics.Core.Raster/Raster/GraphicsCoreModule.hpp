#pragma once
// The module initialiser of the image module: registers the DDS, TGA and BMP entries, in that
// order, and the registry's clean-up at exit.
namespace Korvel::Graphics::Raster {

void initializeGraphicsCoreModule();

} // namespace Korvel::Graphics::Raster

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_Raster();
