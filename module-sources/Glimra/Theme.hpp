// The toolkit's look: one font and the colours every widget draws with. One Theme per process,
// made on first use and freed at exit (the module's clean-up), so it must not be used after.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontFamily.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"

#include <cstdint>

namespace Glimra {

class Theme {
public:
    // The widget greys lie three units in the last place below the 0.8 of the plain morph's
    // default colour.
    static constexpr float widgetGrey = 0.79999983f;

    Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    static Theme& current();
    // At-exit clean-up: frees the Theme when one was made.
    static void releaseAtExit();

    // The family's regular face at fontSize, made on the first call and kept; empty while the
    // family has no regular face.
    Core::SharedPointer<Raster::FontFace> font();

    Core::SharedPointer<Raster::FontFamily> fontFamily;
    std::uint32_t fontSize = 14;

    Math::Color borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Color textBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Math::Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Color buttonColor{widgetGrey, widgetGrey, widgetGrey, 1.0f};
    Math::Color backgroundColor{0.9f, 0.9f, 0.9f, 1.0f};
    Math::Color menuHighlightColor = Math::Color::darker(buttonColor);
    Math::Color separatorColor{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Color menuColor{widgetGrey, widgetGrey, widgetGrey, 1.0f};
    Math::Color menuBarColor{widgetGrey, widgetGrey, widgetGrey, 1.0f};
    Math::Color spacerColor{widgetGrey, widgetGrey, widgetGrey, 1.0f};
    Math::Color listColor{1.0f, 1.0f, 1.0f, 1.0f};
    Math::Color listRowHoverColor{0.9f, 0.9f, 0.9f, 1.0f};
    Math::Color listRowSelectedColor = Math::Color::lighter({0.0f, 1.0f, 1.0f, 1.0f});
    Math::Color dividerColor{0.7f, 0.7f, 0.7f, 1.0f};
    Math::Color dividerGripColor{0.5f, 0.5f, 0.5f, 1.0f};

private:
    Core::SharedPointer<Raster::FontFace> font_;
};

} // namespace Glimra
