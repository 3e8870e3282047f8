/*
 * Holds the module's single loader object, which turns a path into a FreeType face or an empty
 * pointer.
 */
#include "Korvel.Graphics.Core.FreeType/FreeTypeFontLoader.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

namespace Korvel::Graphics::FreeType {
namespace {

FreeTypeFontLoader theLoader;

} // namespace

Core::SharedPointer<Raster::ScalableFontFace> FreeTypeFontLoader::loadFace(const Basl::String& path)
{
    Basl::String text = path;
    return FreeTypeFontFace::openFile(text.asCString());
}

FreeTypeFontLoader& freeTypeFontLoader()
{
    return theLoader;
}

void unregisterFreeTypeLoader()
{
    // The registry holds a plain pointer to the loader, so the loader leaves the registry before
    // it is finalized.
    Raster::FontLoaderRegistry::instance().remove(&theLoader);
    theLoader.finalize();
}

} // namespace Korvel::Graphics::FreeType
