/*
 * Fills the image format registry and queues the clean-ups at exit, all in one function that the
 * exported C entry point calls. Both orders count: lookups go through the formats in the order
 * added here, and the clean-ups run in reverse.
 */
#include "Korvel.Graphics.Core.Raster/Raster/GraphicsCoreModule.hpp"

#include "Korvel.Graphics.Core.Raster/Cursors/StandardCursor.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/BmpImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TgaImageReadWriter.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

namespace Korvel::Graphics::Raster {

void initializeGraphicsCoreModule()
{
    // DDS is asked first, so it wins a name that more than one of these formats accepts.
    registerImageReadWriter<DdsImageReadWriter>();
    registerImageReadWriter<TgaImageReadWriter>();
    registerImageReadWriter<BmpImageReadWriter>();
    // Run newest first: the cursor table empties first and the font cache goes last.
    Core::registerAtExit(&destroyFontCache);
    Core::registerAtExit(&FontLoaderRegistry::destroyAtExit);
    Core::registerAtExit(&ImageReaderRegistry::destroyAtExit);
    Core::registerAtExit(&StandardCursor::releaseAll);
}

} // namespace Korvel::Graphics::Raster

// C linkage keeps the symbol name unmangled.
extern "C" void korvelInitializeModule_Korvel_Graphics_Core_Raster()
{
    Korvel::Graphics::Raster::initializeGraphicsCoreModule();
}
