/*
 * Lays out and measures text one character at a time. layoutStep takes a state and returns the
 * next one, holding the place of the current glyph and the pen moved past it. boundsOfUtf8 decodes
 * the bytes, feeds each character through that step and joins the glyph boxes; the slice and
 * string forms end there too.
 */
#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/Utf8Decoder.hpp"

namespace Korvel::Graphics::Raster {

using Math::Float2;
using Math::Rectangle;

namespace {

constexpr std::uint32_t tab = 9;
constexpr std::uint32_t lineFeed = 10;
constexpr std::uint32_t carriageReturn = 13;
constexpr std::uint32_t space = 32;

} // namespace

Core::SharedPointer<Glyph> FontFace::glyphForCharacter(std::uint32_t)
{
    return {};
}

Float2 FontFace::kerning(std::uint32_t, std::uint32_t)
{
    return {};
}

Float2 FontFace::advance(std::uint32_t character)
{
    const Core::SharedPointer<Glyph> glyph = glyphForCharacter(character);
    return glyph ? glyph->advance : Float2{};
}

Rectangle FontFace::glyphBounds(std::uint32_t character)
{
    const Core::SharedPointer<Glyph> glyph = glyphForCharacter(character);
    return glyph ? Rectangle::originExtent(glyph->offset, glyph->size) : Rectangle{};
}

TextLayoutState FontFace::layoutStep(const TextLayoutState& state)
{
    TextLayoutState next = state;
    const std::uint32_t c = state.character;
    Float2 pen = state.pen;
    // A previous character of 0 means there is no pair to kern.
    if (state.previousCharacter != 0)
        pen = pen + kerning(state.previousCharacter, c);
    next.glyphPosition = pen;
    next.character = c;
    next.hasGlyph = false;
    switch (c) {
    case tab: {
        const std::uint32_t width = state.tabWidth == 0 ? 1 : state.tabWidth;
        // Finds the next multiple of width: with width 4, column 0 goes to 4 and column 4 to 8, so
        // a tab on a stop still moves a full width. A width of 0 has become 1 by now, which keeps
        // the modulo valid.
        const std::uint32_t stop = (state.column + width) - ((state.column + width) % width);
        const float columns = float(stop - state.column);
        next.previousCharacter = tab;
        next.column = stop;
        next.pen = pen + advance(space) * columns;
        return next;
    }
    case lineFeed:
        next.line = state.line + 1;
        next.lineStart = state.lineStart + Float2{0.0f, height};
        // Recorded as a carriage return, so kerning sees the same predecessor after either kind of
        // break.
        next.previousCharacter = carriageReturn;
        next.column = 0;
        next.pen = next.lineStart;
        return next;
    case carriageReturn:
        next.previousCharacter = carriageReturn;
        next.column = 0;
        next.pen = state.lineStart;
        return next;
    default: {
        const Core::SharedPointer<Glyph> glyph = glyphForCharacter(c);
        next.previousCharacter = c;
        // Without a glyph the pen keeps the kerning but gets no advance.
        next.pen = glyph ? pen + glyph->advance : pen;
        next.hasGlyph = bool(glyph);
        return next;
    }
    }
}

Rectangle FontFace::boundsOfUtf8(const void* bytes, std::uint64_t length, const TextLayoutState& start)
{
    // Starts from a zero-width box one line high, so empty text still has a height. With ascender
    // 12 and height 15, a pen at y = 12 gives a box from y = 0 to 15.
    Rectangle bounds = Rectangle::minMax({0.0f, -ascender}, {0.0f, height - ascender}).translatedBy(start.pen);
    TextLayoutState state = start;
    Core::Utf8Decoder decoder = Core::Utf8Decoder::make(bytes, length);
    while (!decoder.atEnd()) {
        state.character = decoder.next();
        state = layoutStep(state);
        // Tabs and line breaks place no glyph and are not drawn, so only their point counts,
        // even when the font would give them its missing-glyph box.
        const Rectangle box = state.hasGlyph ? glyphBounds(state.character) : Rectangle{};
        // The box goes to glyphPosition because state.pen has already moved past the glyph.
        bounds = bounds.unionWith(box.translatedBy(state.glyphPosition));
    }
    return bounds;
}

Rectangle FontFace::boundsOfSlice(Basl::ByteSlice text, const TextLayoutState& start)
{
    return boundsOfUtf8(text.bytes, text.length, start);
}

Rectangle FontFace::boundsOfSlice(Basl::ByteSlice text)
{
    return boundsOfSlice(text, defaultLayoutState());
}

Rectangle FontFace::boundsOfString(const Basl::String& text)
{
    return boundsOfUtf8(text.data(), text.size(), defaultLayoutState());
}

Float2 FontFace::extentOfString(const Basl::String& text)
{
    return boundsOfString(text).extent();
}

} // namespace Korvel::Graphics::Raster
