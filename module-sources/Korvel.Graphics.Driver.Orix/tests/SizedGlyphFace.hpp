// A font face for atlas and mesh tests: each code point of its table has a glyph whose bitmap
// has the size given and is filled with one byte (the code point's low byte, 0 counted as 1);
// code points of the table with a zero size have a glyph without a bitmap (a space). Every
// glyph advances by its width plus one. Code points outside the table have no glyph; an alias
// answers the glyph of the code point it names.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cstring>
#include <map>

namespace Korvel::Graphics::Driver::Orix {

class SizedGlyphFace final : public Raster::FontFace {
    KORVEL_CLASS(SizedGlyphFace, Raster::FontFace)

public:
    static std::uint8_t fillOf(std::uint32_t codePoint) { return codePoint % 256 == 0 ? 1 : std::uint8_t(codePoint); }

    void initialize() override
    {
        ascender = 10.0f;
        descender = -3.0f;
        height = 14.0f;
    }

    Core::SharedPointer<Raster::Glyph> glyphForCharacter(std::uint32_t codePoint) override
    {
        if (const auto alias = aliases.find(codePoint); alias != aliases.end())
            codePoint = alias->second;
        const auto size = sizes.find(codePoint);
        if (size == sizes.end())
            return {};
        // One glyph object per code point, as real faces cache theirs.
        Core::SharedPointer<Raster::Glyph>& glyph = glyphs[codePoint];
        if (!glyph) {
            glyph = Core::makeSharedObject<Raster::Glyph>();
            glyph->offset = {1.0f, -float(size->second.y)};
            glyph->size = {float(size->second.x), float(size->second.y)};
            glyph->advance = {float(size->second.x + 1), 0.0f};
            if (size->second.x > 0 && size->second.y > 0) {
                glyph->form = Raster::Form::create(size->second, 65); // A8, as real faces make them
                std::memset(glyph->form->pixels.data(), fillOf(codePoint), glyph->form->pixels.size());
            }
        }
        return glyph;
    }

    std::map<std::uint32_t, Math::Int2> sizes;
    std::map<std::uint32_t, std::uint32_t> aliases;
    std::map<std::uint32_t, Core::SharedPointer<Raster::Glyph>> glyphs;
};

} // namespace Korvel::Graphics::Driver::Orix
