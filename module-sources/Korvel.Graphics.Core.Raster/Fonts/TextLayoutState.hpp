// The state of laying out text after one character; text drawers step it character by
// character through FontFace::layoutStep.
#pragma once

#include "Korvel.Graphics.Core.Math/Float2.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

struct TextLayoutState {
    // Left-hand character for kerning the next one; 0 for none, 13 after a line break.
    std::uint32_t previousCharacter = 0;
    // Tab stop column: set by tabs, reset by line breaks, left alone by everything else.
    std::uint32_t column = 0;
    std::uint32_t line = 0;
    Math::Float2 lineStart;
    // Pen on the baseline where this step's character is placed, after kerning.
    Math::Float2 glyphPosition;
    // Where the next character starts.
    Math::Float2 pen;
    // Tab stop distance in columns; 0 counts as 1.
    std::uint32_t tabWidth = 4;
    // On input the character to place; on output the character placed.
    std::uint32_t character = 0;
    bool hasGlyph = false;

    // The starting state of a text whose first baseline begins at point.
    static constexpr TextLayoutState startingAt(Math::Float2 point)
    {
        TextLayoutState state;
        state.lineStart = point;
        state.pen = point;
        return state;
    }

    friend constexpr bool operator==(const TextLayoutState&, const TextLayoutState&) = default;
};

} // namespace Korvel::Graphics::Raster
