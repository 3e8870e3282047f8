// A glyph whose pixels lie in its face's atlas: the metrics of the source glyph and its
// rectangle in the atlas, in texels.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/Glyph.hpp"

namespace Korvel::Graphics::Driver::Orix {

class AtlasGlyph final : public Raster::Glyph {
    KORVEL_CLASS(AtlasGlyph, Raster::Glyph)

public:
    AtlasGlyph() = default;
    AtlasGlyph(const Raster::Glyph& source, const Math::Rectangle& atlasRectangle) : atlasRectangle(atlasRectangle)
    {
        offset = source.offset;
        size = source.size;
        horizontalBearing = source.horizontalBearing;
        advance = source.advance;
        verticalBearing = source.verticalBearing;
        verticalAdvance = source.verticalAdvance;
    }

    // No form: the pixels are the atlas's.
    Core::SharedPointer<Raster::Form> getForm() const override { return {}; }
    bool isAtlasGlyph() const override { return true; }
    Math::Rectangle getImageRectangle() const override { return atlasRectangle; }
    const Math::Rectangle& getAtlasRectangle() const { return atlasRectangle; }

private:
    Math::Rectangle atlasRectangle;
};

} // namespace Korvel::Graphics::Driver::Orix
