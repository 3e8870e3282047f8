// A FreeType typeface at one pixel size, with every glyph it rendered kept by glyph index and
// by character. It belongs to its scalable face, which releases its FreeType size.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

namespace Korvel::Graphics::FreeType {

class FreeTypeFontFace;

class FreeTypeSizedFontFace : public Raster::FontFace {
    KORVEL_CLASS(FreeTypeSizedFontFace, Raster::FontFace)

public:
    FreeTypeSizedFontFace() = default;
    FreeTypeSizedFontFace(const FreeTypeSizedFontFace&) = delete;
    FreeTypeSizedFontFace& operator=(const FreeTypeSizedFontFace&) = delete;
    ~FreeTypeSizedFontFace() override;

    // Never null while the scalable face lives: unmapped characters share the missing glyph.
    Core::SharedPointer<Raster::Glyph> glyphForCharacter(std::uint32_t character) override;
    Math::Float2 kerning(std::uint32_t left, std::uint32_t right) override;

    Core::SharedPointer<Raster::Glyph> glyphForIndex(std::uint32_t glyphIndex);
    Core::SharedPointer<Raster::Glyph> loadGlyph(std::uint32_t glyphIndex);

    // Called by the scalable face as it goes: frees the size; from then on only glyphs
    // already rendered are found.
    void detachFromTypeface();

    FT_Size size = nullptr;
    // Not a reference: the scalable face owns its sized faces.
    FreeTypeFontFace* typeface = nullptr;

private:
    Basl::Dictionary<std::uint32_t, Core::SharedPointer<Raster::Glyph>> glyphsByIndex;
    Basl::Dictionary<std::uint32_t, Core::SharedPointer<Raster::Glyph>> glyphsByCharacter;
};

} // namespace Korvel::Graphics::FreeType
