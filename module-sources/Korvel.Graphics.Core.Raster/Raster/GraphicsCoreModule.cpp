#include "Korvel.Graphics.Core.Raster/Raster/GraphicsCoreModule.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/BmpImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TgaImageReadWriter.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

namespace Korvel::Graphics::Raster {

void initializeGraphicsCoreModule()
{
    registerImageReadWriter<DdsImageReadWriter>();
    registerImageReadWriter<TgaImageReadWriter>();
    registerImageReadWriter<BmpImageReadWriter>();
    Core::registerAtExit(&ImageReaderRegistry::destroyAtExit);
}

} // namespace Korvel::Graphics::Raster

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_Raster()
{
    Korvel::Graphics::Raster::initializeGraphicsCoreModule();
}
