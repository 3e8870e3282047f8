// The module initialiser of the image and font module: registers the DDS, TGA and BMP entries,
// in that order, and the clean-ups at exit of the font cache, the font loader registry, the
// image reader registry and the standard cursor table (run newest first).
#pragma once

namespace Korvel::Graphics::Raster {

void initializeGraphicsCoreModule();

} // namespace Korvel::Graphics::Raster

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_Raster();
