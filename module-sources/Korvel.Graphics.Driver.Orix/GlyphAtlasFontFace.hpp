// A font face that answers like its source face but whose glyphs carry their rectangle in one
// 8-bit atlas, 2048 texels wide and as high as the packed rows need, uploaded to a texture of the
// device when the text renderer asks for it. Glyphs are packed in rows from (1, 1) with one texel
// between glyphs and between rows; the atlas only grows, each growth dropping the texture,
// which the next request makes anew. Code points 0 to 254 are packed at the first request.
// Every operation holds the face's lock; glyphs are never evicted.
#pragma once

#include "Korvel.Graphics.Driver.Orix/AtlasGlyph.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"
#include "Korvel.Core/Mutex.hpp"

namespace Korvel::Graphics::Driver::Orix {

struct AtlasTexture {
    Core::SharedPointer<Texture> texture;
    Core::SharedPointer<TextureView> view;
};

class GlyphAtlasFontFace final : public Raster::FontFace {
    KORVEL_CLASS(GlyphAtlasFontFace, Raster::FontFace)

public:
    static constexpr std::int32_t atlasWidth = 2048;
    // R8: one byte of coverage per texel.
    static constexpr std::uint32_t atlasFormat = 61;
    static constexpr std::uint32_t preloadedCodePoints = 255;

    GlyphAtlasFontFace() = default;
    GlyphAtlasFontFace(Core::SharedPointer<Raster::FontFace> source, Core::WeakPointer<RenderingDevice> device);

    bool isGlyphAtlasFace() const override { return true; }
    // The atlas glyph of the code point; empty for one without a glyph. A glyph without pixels
    // (a space) has an empty atlas rectangle.
    Core::SharedPointer<Raster::Glyph> glyphForCharacter(std::uint32_t character) override;
    Math::Float2 kerning(std::uint32_t left, std::uint32_t right) override;

    Core::SharedPointer<AtlasGlyph> getGlyph(std::uint32_t codePoint);
    // The texture of the atlas's current pixels; both empty while nothing is packed or when the
    // device is gone.
    AtlasTexture getAtlasTexture();

    // For tests: the atlas as packed so far (empty before the first glyph).
    Core::SharedPointer<Raster::Form> atlasForm();
    const Core::SharedPointer<Raster::FontFace>& sourceFace() const { return face; }

private:
    Core::SharedPointer<AtlasGlyph> addCodePoint(std::uint32_t codePoint);
    Core::SharedPointer<AtlasGlyph> packGlyph(const Raster::Glyph& glyph);
    void resizeAtlas(std::int32_t height);
    void uploadAtlas();

    Core::SharedPointer<Raster::FontFace> face;
    Core::WeakPointer<RenderingDevice> device;
    bool preloaded = false;
    Core::Mutex lock;
    Basl::Dictionary<std::uint32_t, Core::SharedPointer<AtlasGlyph>> glyphByCodePoint;
    Basl::Dictionary<Core::SharedPointer<Raster::Glyph>, Core::SharedPointer<AtlasGlyph>> atlasGlyphByGlyph;
    Core::SharedPointer<Raster::Form> atlas;
    bool uploaded = false;
    AtlasTexture texture;
    std::int32_t packX = 1;
    std::int32_t packY = 1;
    std::int32_t rowHeight = 0;
};

} // namespace Korvel::Graphics::Driver::Orix
