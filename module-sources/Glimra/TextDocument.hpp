// The text of a text box: its bytes (UTF-8, edited byte by byte) with the font and colour to
// draw them in. Cursors edit it; the editor draws it.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/TextLayoutState.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>
#include <functional>

namespace Glimra {

class TextCursor;

// One piece of text to draw: bytes in a face and colour, laid out from a starting state.
struct TextRun {
    const char* bytes = nullptr;
    std::uint64_t length = 0;
    Core::SharedPointer<Raster::FontFace> font;
    Math::Color color;
    Raster::TextLayoutState start;
};

class TextDocument final : public Core::Shareable {
    KORVEL_CLASS(TextDocument, Core::Shareable)

public:
    static Core::SharedPointer<TextDocument> create();

    // A new caret at the start.
    Core::SharedPointer<TextCursor> createCursor();
    // Hands the whole text as one run, first baseline at (0, ascender), to callback; nothing
    // for an empty document.
    void buildTextNodes(const std::function<void(const TextRun&)>& callback);
    Basl::String text() const;
    void setText(const Basl::String& text);

    const Basl::String lineBreak{"\n"}; // what Return inserts in a multi-line editor
    Core::SharedPointer<Raster::FontFace> font;
    Math::Color color;
    Basl::Vector<std::uint8_t> bytes;
};

} // namespace Glimra
