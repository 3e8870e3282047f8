/*
 * Renders glyphs of one typeface at one size and caches them. A character is mapped to a glyph
 * index, and the index to a glyph, with loadGlyph run only on a miss. All sizes of a typeface
 * share one FT_Face, so rendering and kerning take the library mutex and activate their own size
 * first. After detachFromTypeface the caches are all that is left to answer from.
 */
#include "Korvel.Graphics.Core.FreeType/FreeTypeSizedFontFace.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"
#include "Korvel.Graphics.Core.FreeType/GlyphBitmap.hpp"

#include "Korvel.Graphics.Core.FreeType/FixedPoint.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include FT_SIZES_H

namespace Korvel::Graphics::FreeType {

FreeTypeSizedFontFace::~FreeTypeSizedFontFace()
{
    if (size != nullptr)
        FT_Done_Size(size);
    size = nullptr;
    glyphsByIndex.finalize();
    glyphsByCharacter.finalize();
}

void FreeTypeSizedFontFace::detachFromTypeface()
{
    if (size != nullptr)
        FT_Done_Size(size);
    size = nullptr;
    typeface = nullptr;
}

Core::SharedPointer<Raster::Glyph> FreeTypeSizedFontFace::glyphForCharacter(std::uint32_t character)
{
    // Looked up before the typeface test, so that rendered glyphs are still found after detaching.
    if (Core::SharedPointer<Raster::Glyph>* known = glyphsByCharacter.find(character))
        return *known;
    if (typeface == nullptr)
        return {};
    // Going through the index cache lets characters with the same index share one glyph; unmapped
    // ones all get index 0.
    return glyphsByCharacter.atIfAbsentPut(
        character, [&] { return glyphForIndex(std::uint32_t(FT_Get_Char_Index(typeface->face, character))); });
}

Core::SharedPointer<Raster::Glyph> FreeTypeSizedFontFace::glyphForIndex(std::uint32_t glyphIndex)
{
    return glyphsByIndex.atIfAbsentPut(glyphIndex, [&] { return loadGlyph(glyphIndex); });
}

Core::SharedPointer<Raster::Glyph> FreeTypeSizedFontFace::loadGlyph(std::uint32_t glyphIndex)
{
    if (typeface == nullptr)
        raiseFreeTypeError();
    // Held until the glyph is built, since the face has a single glyph slot that the next load
    // overwrites.
    Core::MutexLock guard(typeface->library->mutex);
    FT_Face face = typeface->face;
    FT_Activate_Size(size);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT) != 0)
        raiseFreeTypeError();
    FT_GlyphSlot slot = face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        raiseFreeTypeError();

    Core::SharedPointer<Raster::Glyph> glyph = Core::makeSharedObject<Raster::Glyph>();
    const FT_Glyph_Metrics& metrics = slot->metrics;
    // bitmap_top counts upwards from the baseline while offset.y grows downwards: a top of 12
    // gives -12.
    glyph->offset = {float(slot->bitmap_left), -float(slot->bitmap_top)};
    glyph->size = {pixelsFrom26Dot6(metrics.width), pixelsFrom26Dot6(metrics.height)};
    glyph->horizontalBearing = {pixelsFrom26Dot6(metrics.horiBearingX), pixelsFrom26Dot6(metrics.horiBearingY)};
    glyph->advance = {pixelsFrom26Dot6(metrics.horiAdvance), 0.0f};
    glyph->verticalBearing = {pixelsFrom26Dot6(metrics.vertBearingX), pixelsFrom26Dot6(metrics.vertBearingY)};
    glyph->verticalAdvance = {0.0f, pixelsFrom26Dot6(metrics.vertAdvance)};
    // Copies the pixels out of the slot. An unsupported bitmap leaves the form empty, but the
    // glyph keeps its metrics.
    glyph->form = coverageFormFromBitmap(slot->bitmap);
    return glyph;
}

Math::Float2 FreeTypeSizedFontFace::kerning(std::uint32_t left, std::uint32_t right)
{
    if (typeface == nullptr)
        return {};
    FT_Face face = typeface->face;
    const FT_UInt i = FT_Get_Char_Index(face, left);
    // Index 0 is the missing glyph, which takes no part in kerning.
    if (i == 0)
        return {};
    const FT_UInt j = FT_Get_Char_Index(face, right);
    if (j == 0)
        return {};
    Core::MutexLock guard(typeface->library->mutex);
    FT_Activate_Size(size);
    FT_Vector vector{};
    // Unfitted kerning is scaled but not rounded to whole pixels, so -96 gives -1.5.
    if (FT_Get_Kerning(face, i, j, FT_KERNING_UNFITTED, &vector) != 0)
        raiseFreeTypeError();
    return {pixelsFrom26Dot6(vector.x), 0.0f};
}

} // namespace Korvel::Graphics::FreeType
