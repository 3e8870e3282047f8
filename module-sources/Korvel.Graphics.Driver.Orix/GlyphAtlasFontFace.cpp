/*
 * Packs the bitmaps of a source face's glyphs into one CPU-side atlas and copies that atlas to a
 * texture on demand. getGlyph looks a code point up, and addCodePoint, packGlyph and resizeAtlas
 * fill the atlas for a new one and clear the uploaded flag; getAtlasTexture sees the flag and
 * calls uploadAtlas. The public methods that touch this state take the lock, and the private ones
 * rely on it being held. Glyphs are requested before the texture, as a later request can add
 * pixels or replace the texture.
 */
#include "Korvel.Graphics.Driver.Orix/GlyphAtlasFontFace.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Driver::Orix {
namespace {

// The smallest power of two strictly above value.
std::int32_t powerOfTwoAbove(std::int32_t value)
{
    // 0 gives 1, 255 gives 256, and 256 gives 512 because the result is strictly above. The value
    // has to stay below 1073741824, or the doubling leaves the 32-bit range.
    std::int32_t power = 1;
    while (power <= value)
        power *= 2;
    return power;
}

} // namespace

GlyphAtlasFontFace::GlyphAtlasFontFace(
    Core::SharedPointer<Raster::FontFace> source, Core::WeakPointer<RenderingDevice> device)
    : face(std::move(source)), device(std::move(device))
{
    // The source face must not be null, since it is read here. Its metrics are copied so that the
    // base class's fields answer as the source's do.
    maximumAdvance = face->maximumAdvance;
    ascender = face->ascender;
    descender = face->descender;
    height = face->height;
}

Core::SharedPointer<Raster::Glyph> GlyphAtlasFontFace::glyphForCharacter(std::uint32_t character)
{
    return getGlyph(character);
}

Math::Float2 GlyphAtlasFontFace::kerning(std::uint32_t left, std::uint32_t right)
{
    return face->kerning(left, right);
}

Core::SharedPointer<AtlasGlyph> GlyphAtlasFontFace::getGlyph(std::uint32_t codePoint)
{
    Core::MutexLock guard(lock);
    if (!preloaded) {
        // Done under the same lock as the lookup, so no other thread sees a partly filled table.
        // Later requests for these code points leave the atlas unchanged.
        for (std::uint32_t c = 0; c < preloadedCodePoints; ++c)
            addCodePoint(c);
        preloaded = true;
    }
    // A found entry may hold an empty pointer: the code point is known to have no glyph, and the
    // source face is not asked again.
    if (const Core::SharedPointer<AtlasGlyph>* known = glyphByCodePoint.find(codePoint))
        return *known;
    return addCodePoint(codePoint);
}

Core::SharedPointer<AtlasGlyph> GlyphAtlasFontFace::addCodePoint(std::uint32_t codePoint)
{
    const Core::SharedPointer<Raster::Glyph> glyph = face->glyphForCharacter(codePoint);
    if (!glyph) {
        glyphByCodePoint.put(codePoint, Core::SharedPointer<AtlasGlyph>());
        return {};
    }
    // Code points that share a glyph share its rectangle.
    Core::SharedPointer<AtlasGlyph> atlasGlyph =
        atlasGlyphByGlyph.atIfAbsentPut(glyph, [&] { return packGlyph(*glyph); });
    glyphByCodePoint.put(codePoint, atlasGlyph);
    return atlasGlyph;
}

Core::SharedPointer<AtlasGlyph> GlyphAtlasFontFace::packGlyph(const Raster::Glyph& glyph)
{
    // A glyph without pixels (a space), or wider than the atlas can ever hold, takes no room
    // but keeps its metrics, so that text laid out with this face still advances over it.
    const Core::SharedPointer<Raster::Form> bitmap = glyph.getForm();
    // The 2 stands for one free texel on each side: a bitmap 2046 wide still fits, one of 2047
    // does not.
    if (!bitmap || bitmap->extent.x <= 0 || bitmap->extent.y <= 0 || bitmap->extent.x + 2 > atlasWidth)
        return Core::makeSharedObject<AtlasGlyph>(glyph, Math::Rectangle::point({0.0f, 0.0f}));
    const std::int32_t w = bitmap->extent.x;
    const std::int32_t h = bitmap->extent.y;
    // The 1 keeps a texel free at the right edge. With w = 100, packX = 1947 makes 2048 and stays
    // in the row, while 1948 makes 2049 and starts a new one.
    if (std::int64_t(w) + packX + 1 > atlasWidth) {
        packX = 1;
        // Uses the height of the finished row, so it precedes the reset to 0. A row at y = 1 with
        // height 20 puts the next at 22, leaving texel row 21 free.
        packY += rowHeight + 1;
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, h);
    // Tested after rowHeight took in this glyph, so the copy below stays inside the atlas. A row
    // at 22 with height 20 needs 42 and gets an atlas 64 high.
    if (!atlas || atlas->extent.y < packY + rowHeight)
        resizeAtlas(powerOfTwoAbove(packY + rowHeight));

    // One byte per texel on both sides: rows are copied as they are.
    const std::size_t rowBytes = std::min<std::size_t>(std::size_t(w), bitmap->pitch);
    for (std::int32_t y = 0; y < h; ++y)
        std::memcpy(atlas->row(packY + y) + packX, bitmap->row(y), rowBytes);

    const Math::Rectangle rectangle = Math::Rectangle::originExtent({float(packX), float(packY)}, {float(w), float(h)});
    packX += w + 1;
    // The next getAtlasTexture sends the pixels again; the texture itself is kept unless the atlas
    // grew.
    uploaded = false;
    return Core::makeSharedObject<AtlasGlyph>(glyph, rectangle);
}

// Rectangles are in texels and the old rows keep their place, so glyphs already handed out stay
// valid. The copy in one block needs both forms to have the same pitch, hence the unchanged width
// and format.
void GlyphAtlasFontFace::resizeAtlas(std::int32_t newHeight)
{
    Core::SharedPointer<Raster::Form> grown = Raster::Form::create({atlasWidth, newHeight}, atlasFormat);
    if (atlas)
        std::memcpy(grown->pixels.data(), atlas->pixels.data(), std::size_t(atlas->pitch) * atlas->extent.y);
    atlas = std::move(grown);
    // The texture was made for the old height. Callers holding an earlier AtlasTexture keep that
    // texture alive through their own pointers.
    texture = {};
}

AtlasTexture GlyphAtlasFontFace::getAtlasTexture()
{
    Core::MutexLock guard(lock);
    if (!uploaded)
        uploadAtlas();
    return texture;
}

void GlyphAtlasFontFace::uploadAtlas()
{
    // Leaves uploaded false, so a request made before the first packed glyph does not stop later
    // ones from uploading.
    if (!atlas)
        return;
    if (!texture.texture) {
        if (const Core::SharedPointer<RenderingDevice> owner = device.lock()) {
            TextureDescription description;
            description.type = TextureType::TwoDimensional;
            description.width = std::uint32_t(atlas->extent.x);
            description.height = std::uint32_t(atlas->extent.y);
            description.depth = 1;
            description.layers = 1;
            description.mipLevels = 1;
            description.format = atlasFormat;
            description.usageModes = TextureUsage::Sampled | TextureUsage::CopyDestination;
            description.mainUsageMode = TextureUsage::Sampled;
            description.sampleCount = 1;
            texture.texture = owner->createTexture(description);
            if (texture.texture)
                texture.view = texture.texture->getOrCreateFullView();
        }
    }
    // Sends the whole atlas, not just the new glyphs: a pitch of 2048 and 64 rows make 131072
    // bytes.
    if (texture.texture)
        texture.texture->uploadTextureData(
            0, 0, atlas->pitch, std::uint64_t(atlas->pitch) * std::uint64_t(atlas->extent.y), atlas->pixels.data());
    uploaded = true;
}

Core::SharedPointer<Raster::Form> GlyphAtlasFontFace::atlasForm()
{
    Core::MutexLock guard(lock);
    // The live form, not a copy: glyphs packed later appear in it until the atlas grows into a new
    // one.
    return atlas;
}

} // namespace Korvel::Graphics::Driver::Orix
