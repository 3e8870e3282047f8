// Per-device font faces whose glyphs the device can draw (a GPU device packs them into an atlas
// texture; a CPU device draws the face itself).
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Driver {

class GlyphAtlasCache : public Core::Shareable {
    KORVEL_CLASS(GlyphAtlasCache, Core::Shareable)

public:
    // The face as this device draws it; empty for an empty face.
    virtual Core::SharedPointer<Raster::FontFace> getOrCreateFontFace(
        const Core::SharedPointer<Raster::FontFace>& face) = 0;
};

} // namespace Korvel::Graphics::Driver
