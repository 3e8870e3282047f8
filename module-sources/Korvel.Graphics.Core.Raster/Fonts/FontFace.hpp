// A typeface at one pixel size. This base class is also the empty face: no glyphs, all metrics
// zero. Derived faces replace glyphForCharacter and kerning; every other operation reaches
// those two through virtual calls, so measuring and layout follow.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/Glyph.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/TextLayoutState.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

class FontFace : public Core::Shareable {
    KORVEL_CLASS(FontFace, Core::Shareable)

public:
    // (largest advance at this size, 0)
    Math::Float2 maximumAdvance;
    // Baseline up to the top of the line: positive.
    float ascender = 0.0f;
    // Baseline down to the bottom of the line: negative.
    float descender = 0.0f;
    // Baseline to baseline.
    float height = 0.0f;

    virtual bool isGlyphAtlasFace() const { return false; }
    virtual Core::SharedPointer<Glyph> glyphForCharacter(std::uint32_t character);
    virtual Math::Float2 kerning(std::uint32_t left, std::uint32_t right);
    virtual Math::Float2 advance(std::uint32_t character);
    // The glyph's box relative to the pen; the point (0, 0) without a glyph.
    virtual Math::Rectangle glyphBounds(std::uint32_t character);
    virtual TextLayoutState layoutStep(const TextLayoutState& state);
    virtual Math::Rectangle boundsOfUtf8(const void* bytes, std::uint64_t length, const TextLayoutState& start);
    virtual Math::Rectangle boundsOfSlice(Basl::ByteSlice text, const TextLayoutState& start);
    virtual Math::Rectangle boundsOfSlice(Basl::ByteSlice text);
    virtual Math::Rectangle boundsOfString(const Basl::String& text);
    virtual Math::Float2 extentOfString(const Basl::String& text);

    // First baseline at y = ascender, so that text measured from it begins at y = 0.
    TextLayoutState defaultLayoutState() const { return TextLayoutState::startingAt({0.0f, ascender}); }
};

} // namespace Korvel::Graphics::Raster
