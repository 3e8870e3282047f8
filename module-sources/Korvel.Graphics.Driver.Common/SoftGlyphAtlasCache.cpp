/*
 * Creates the shared glyph-atlas cache whose lookup hands back the caller's own font face.
 */
#include "Korvel.Graphics.Driver.Common/SoftGlyphAtlasCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver {

Core::SharedPointer<SoftGlyphAtlasCache> SoftGlyphAtlasCache::create()
{
    return Core::makeSharedObject<SoftGlyphAtlasCache>();
}

} // namespace Korvel::Graphics::Driver
