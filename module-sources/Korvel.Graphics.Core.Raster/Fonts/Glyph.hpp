// One rendered glyph of a sized face: its placement metrics in pixels and its coverage image.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::Raster {

class Glyph : public Core::Shareable {
    KORVEL_CLASS(Glyph, Core::Shareable)

public:
    // Top-left corner of the image relative to the pen on the baseline (y down, so negative
    // for glyphs above the baseline).
    Math::Float2 offset;
    Math::Float2 size;
    // As the font gives it: y up.
    Math::Float2 horizontalBearing;
    Math::Float2 advance;
    Math::Float2 verticalBearing;
    Math::Float2 verticalAdvance;
    // One byte of coverage per pixel; empty for glyphs without an image of their own.
    Core::SharedPointer<Form> form;

    virtual Core::SharedPointer<Form> getForm() const { return form; }
    // Atlas glyphs of the GPU driver keep their pixels in a shared atlas instead of a form.
    virtual bool isAtlasGlyph() const { return false; }
    virtual Math::Rectangle getImageRectangle() const { return Math::Rectangle::originExtent({0.0f, 0.0f}, size); }
};

} // namespace Korvel::Graphics::Raster
