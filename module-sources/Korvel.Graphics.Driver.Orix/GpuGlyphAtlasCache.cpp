/*
 * Wraps a source font face in a GlyphAtlasFontFace and answers the same wrapper for later
 * requests.
 */
#include "Korvel.Graphics.Driver.Orix/GpuGlyphAtlasCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<Raster::FontFace> GpuGlyphAtlasCache::getOrCreateFontFace(
    const Core::SharedPointer<Raster::FontFace>& face)
{
    if (!face || face->isGlyphAtlasFace())
        return face;
    // Held across lookup and insertion, so that two threads asking for one face share one atlas.
    Core::MutexLock guard(lock);
    return facesBySource.atIfAbsentPut(face, [&] { return Core::makeSharedObject<GlyphAtlasFontFace>(face, device); });
}

} // namespace Korvel::Graphics::Driver::Orix
