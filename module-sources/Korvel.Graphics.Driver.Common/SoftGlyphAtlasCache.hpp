// The glyph-atlas cache of a device that draws glyphs from the face itself: it builds no atlas
// and answers the face it is given.
#pragma once

#include "Korvel.Graphics.Driver.Interface/GlyphAtlasCache.hpp"

namespace Korvel::Graphics::Driver {

class SoftGlyphAtlasCache : public GlyphAtlasCache {
    KORVEL_CLASS(SoftGlyphAtlasCache, GlyphAtlasCache)

public:
    static Core::SharedPointer<SoftGlyphAtlasCache> create();

    Core::SharedPointer<Raster::FontFace> getOrCreateFontFace(
        const Core::SharedPointer<Raster::FontFace>& face) override
    {
        return face;
    }
};

} // namespace Korvel::Graphics::Driver
