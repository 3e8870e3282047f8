// Draws 2D primitives into a target's pixel surface on the CPU, for one drawing. Solid,
// gradient and interpolated colours replace the pixels; only images and glyphs are blended.
// Clipping narrows the surface's bounds, which every pixel access honours.
#pragma once

#include "Korvel.Graphics.Core.Scene2D/SoftCanvasPaint.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasTarget.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Graphics.Core.Math/AffineTransform2D.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/OwnedPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Scene2D {

class SoftCanvas : public Core::Object {
    KORVEL_ROOT_CLASS(SoftCanvas)

public:
    // Null when the target refuses to begin drawing; otherwise the whole surface is drawable.
    static Core::OwnedPointer<SoftCanvas> create(SoftCanvasTarget& target);

    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;
    // Ends the target's drawing.
    ~SoftCanvas() override;

    // Fills what the clip leaves with paint.colour1.
    virtual void clear();
    virtual void drawTriangle(Math::Float2 p1, Math::Color c1, Math::Float2 uv1, Math::Float2 p2, Math::Color c2,
        Math::Float2 uv2, Math::Float2 p3, Math::Color c3, Math::Float2 uv3);
    // The end pixel is not drawn.
    virtual void drawLine(Math::Float2 from, Math::Float2 to);
    virtual void fillRectangle(Math::Float2 min, Math::Float2 max);
    // The glyph's image is blended at the transformed pen + offset, never transformed itself.
    virtual void drawGlyph(const Raster::Glyph& glyph, Math::Float2 pen);
    // Narrows the surface bounds to (min, max) in surface coordinates; leaves the clip field.
    virtual void clipToRectangle(Math::Float2 min, Math::Float2 max);

    void setSolidColor(Math::Color color);
    // A closed one-pixel outline through the pixel centres inside (min, max).
    void strokeRectangle(Math::Float2 min, Math::Float2 max);
    void setClipRectangle(Math::Float2 min, Math::Float2 max);
    Raster::TextLayoutState drawText(const char* bytes, std::uint64_t length, const Raster::TextLayoutState& start);

    Math::AffineTransform2D transform;
    Raster::BlendingMode blendingMode = Raster::BlendingMode::AlphaBlendAlphaAdded;
    SoftCanvasPaint paint;
    Core::SharedPointer<Raster::FontFace> font;
    Math::Rectangle clip = Math::Rectangle::unbounded();
    SoftCanvasTarget* target = nullptr;

private:
    explicit SoftCanvas(SoftCanvasTarget& target);

    Raster::PixelSurface& surface() { return target->surface; }
    void fillTranslatedRectangle(const Math::IntRectangle& rectangle);
    bool putImageUnscaled(const Math::IntRectangle& area);
};

} // namespace Korvel::Graphics::Scene2D
