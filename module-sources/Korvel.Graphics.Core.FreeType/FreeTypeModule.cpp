/*
 * Puts the FreeType loader into service at module start and books its clean-up for exit.
 */
#include "Korvel.Graphics.Core.FreeType/FreeTypeModule.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontLoader.hpp"
#include "Korvel.Graphics.Core.FreeType/FreeTypeLibrary.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

namespace Korvel::Graphics::FreeType {

void initializeFreeTypeModule()
{
    freeTypeFontLoader().initialize();
    // From here on the registry can hand paths to the loader, so it is initialized beforehand.
    Raster::FontLoaderRegistry::instance().add(&freeTypeFontLoader());
    Core::registerAtExit(&unregisterFreeTypeLoader);
    Core::registerAtExit(&releaseFreeTypeLibrary);
}

} // namespace Korvel::Graphics::FreeType

// C linkage gives the initialiser an unmangled name.
extern "C" void korvelInitializeModule_Korvel_Graphics_Core_FreeType()
{
    Korvel::Graphics::FreeType::initializeFreeTypeModule();
}
