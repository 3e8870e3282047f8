#include "Korvel.Graphics.Core.Scene2D/SoftCanvas.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/PixelCursor.hpp"

#include "Korvel.Core/Utf8Decoder.hpp"

#include <cmath>
#include <cstring>

namespace Korvel::Graphics::Scene2D {

using Math::Float2;
using Math::Int2;
using Math::IntRectangle;
using Math::Rectangle;

namespace {

constexpr Raster::BlendingMode copyMode = Raster::BlendingMode::Replace;
constexpr Raster::BlendingMode alphaOverMode = Raster::BlendingMode::AlphaBlendAlphaAdded;

std::int32_t floorToInt(float v)
{
    return Math::truncateToInt32(std::floor(v));
}

Int2 floorToInt2(Float2 p)
{
    return {floorToInt(p.x), floorToInt(p.y)};
}

bool hasNoPixels(const IntRectangle& r)
{
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

// Twice the signed area of (a, b, p): positive on one side of a → b, negative on the other.
float edge(Float2 a, Float2 b, Float2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

// The edge function of p against a → b, computed from the endpoint that sorts first, so that
// the two triangles on either side of a shared edge get exactly opposite values.
float sharedEdge(Float2 a, Float2 b, Float2 p)
{
    const bool ordered = a.y < b.y || (a.y == b.y && a.x <= b.x);
    return ordered ? edge(a, b, p) : -edge(b, a, p);
}

// Whether a pixel centre exactly on a → b belongs to the triangle: it does on the triangle's
// top and left edges (direction taken in its positive-area winding), so of two triangles that
// share the edge exactly one takes it, and an axis-aligned rectangle keeps its top and left.
bool ownsCentresOn(Float2 a, Float2 b, float area)
{
    const Float2 d = area > 0.0f ? b - a : a - b;
    return d.y < 0.0f || (d.y == 0.0f && d.x > 0.0f);
}

bool insideEdge(float value, float area, bool ownsCentres)
{
    const float side = area > 0.0f ? value : -value;
    return side > 0.0f || (side == 0.0f && ownsCentres);
}

// The texel nearest to (u, v) in the surface's bounds; v = 1 is the top row.
Math::Float4 sampleNearest(const Raster::PixelSurface& image, Float2 uv)
{
    const Int2 extent = image.bounds.extent();
    const auto texel = [](float t, std::int32_t size) {
        const std::int32_t i = floorToInt(t * float(size));
        return i < 0 ? 0 : (i >= size ? size - 1 : i);
    };
    const Int2 at{image.bounds.min.x + texel(uv.x, extent.x), image.bounds.min.y + texel(1.0f - uv.y, extent.y)};
    return Raster::PixelCursor::at(image, at).loadColor();
}

} // namespace

Core::OwnedPointer<SoftCanvas> SoftCanvas::create(SoftCanvasTarget& target)
{
    if (!target.beginDrawing())
        return {};
    Core::OwnedPointer<SoftCanvas> canvas(new SoftCanvas(target));
    canvas->clipToRectangle(canvas->clip.min, canvas->clip.max);
    return canvas;
}

SoftCanvas::SoftCanvas(SoftCanvasTarget& target) : target(&target)
{
    transform.setIdentity();
}

SoftCanvas::~SoftCanvas()
{
    target->endDrawing();
}

void SoftCanvas::setSolidColor(Math::Color color)
{
    paint.colour1 = color;
    paint.colour2 = color;
    paint.gradientStart = {};
    paint.gradientVector = {};
}

void SoftCanvas::clear()
{
    surface().fill(paint.colour1);
}

void SoftCanvas::clipToRectangle(Float2 min, Float2 max)
{
    const IntRectangle full{{0, 0}, surface().extent};
    const IntRectangle wanted = full.asRectangle().intersectionWith(Rectangle{min, max}).truncatedToIntRectangle();
    IntRectangle bounds = full.intersectionWith(wanted);
    if (bounds.isEmpty())
        bounds = {};
    surface().bounds = bounds;
}

void SoftCanvas::setClipRectangle(Float2 min, Float2 max)
{
    clip = {min, max};
    clipToRectangle(min, max);
}

void SoftCanvas::drawLine(Float2 from, Float2 to)
{
    if (paint.isInvisible())
        return;
    const auto shader = [this](Int2 p, Math::Float4) -> Math::Float4 {
        return paint.colourAt({float(p.x), float(p.y)});
    };
    surface().drawLine(floorToInt2(transform.transformPoint(from)), floorToInt2(transform.transformPoint(to)), shader);
}

void SoftCanvas::strokeRectangle(Float2 min, Float2 max)
{
    if (Rectangle{min, max}.isEmpty())
        return;
    const Float2 a = min + Float2{0.5f, 0.5f};
    const Float2 b = Math::maximum(a, max - Float2{0.5f, 0.5f});
    drawLine(a, {b.x, a.y});
    drawLine({b.x, a.y}, b);
    drawLine(b, {a.x, b.y});
    drawLine({a.x, b.y}, a);
}

void SoftCanvas::drawTriangle(
    Float2 p1, Math::Color c1, Float2 uv1, Float2 p2, Math::Color c2, Float2 uv2, Float2 p3, Math::Color c3, Float2 uv3)
{
    if (paint.isInvisible())
        return;
    const Float2 q1 = transform.transformPoint(p1);
    const Float2 q2 = transform.transformPoint(p2);
    const Float2 q3 = transform.transformPoint(p3);
    const Math::Float4 k1 = paint.colourAt(q1) * c1;
    const Math::Float4 k2 = paint.colourAt(q2) * c2;
    const Math::Float4 k3 = paint.colourAt(q3) * c3;

    // A paint image is sampled at the nearest texel and put down the way an unscaled image
    // is: copied under mode 0, blended under mode 4, not at all otherwise.
    Raster::PixelSurface image;
    const bool textured = bool(paint.image);
    if (textured) {
        image = paint.image->getPixelSurface();
        if (image.pixels == nullptr || hasNoPixels(image.bounds) ||
            (blendingMode != copyMode && blendingMode != alphaOverMode))
            return;
    }

    Raster::PixelSurface& target = surface();
    const Rectangle box =
        Rectangle{Math::minimum(Math::minimum(q1, q2), q3), Math::maximum(Math::maximum(q1, q2), q3)}.intersectionWith(
            target.bounds.asRectangle());
    if (box.isEmpty())
        return;
    const Int2 min0 = floorToInt2(box.min);
    const Int2 max0 = floorToInt2(box.max);
    const float area = edge(q1, q2, q3);
    if (area >= -1e-5f && area <= 1e-5f)
        return;

    if (!textured) {
        // Solid colours replace the pixels, so centres on an edge go to both triangles.
        for (std::int32_t y = min0.y; y < max0.y; ++y) {
            for (std::int32_t x = min0.x; x < max0.x; ++x) {
                const Float2 sample{float(x) + 0.5f, float(y) + 0.5f};
                const float w1 = edge(q2, q3, sample) / area;
                const float w2 = edge(q3, q1, sample) / area;
                const float w3 = edge(q1, q2, sample) / area;
                if (w1 < 0.0f || w2 < 0.0f || w3 < 0.0f)
                    continue;
                Raster::PixelCursor::at(target, {x, y}).storeColor(k1 * w1 + k2 * w2 + k3 * w3);
            }
        }
        return;
    }

    // Images are blended, and a stretched image is two triangles with a shared diagonal: a
    // centre on an edge goes to one triangle only, so no pixel is blended twice.
    const bool owns1 = ownsCentresOn(q2, q3, area);
    const bool owns2 = ownsCentresOn(q3, q1, area);
    const bool owns3 = ownsCentresOn(q1, q2, area);
    for (std::int32_t y = min0.y; y < max0.y; ++y) {
        for (std::int32_t x = min0.x; x < max0.x; ++x) {
            const Float2 sample{float(x) + 0.5f, float(y) + 0.5f};
            const float e1 = sharedEdge(q2, q3, sample);
            const float e2 = sharedEdge(q3, q1, sample);
            const float e3 = sharedEdge(q1, q2, sample);
            if (!insideEdge(e1, area, owns1) || !insideEdge(e2, area, owns2) || !insideEdge(e3, area, owns3))
                continue;
            const float w1 = e1 / area, w2 = e2 / area, w3 = e3 / area;
            const Math::Float4 colour = k1 * w1 + k2 * w2 + k3 * w3;
            const Raster::PixelCursor pixel = Raster::PixelCursor::at(target, {x, y});
            const Math::Float4 texel = sampleNearest(image, uv1 * w1 + uv2 * w2 + uv3 * w3);
            if (blendingMode == copyMode)
                pixel.storeColor(texel * colour);
            else
                pixel.storeColor(Raster::tintedAlphaOverShader(colour)({x, y}, pixel.loadColor(), texel));
        }
    }
}

void SoftCanvas::fillRectangle(Float2 min, Float2 max)
{
    if (paint.isInvisible())
        return;
    if (transform.isTranslationOnly()) {
        const Float2 offset = transform.translation;
        const IntRectangle area{floorToInt2(min + offset), floorToInt2(max + offset)};
        if (!paint.image) {
            fillTranslatedRectangle(area);
            return;
        }
        if (putImageUnscaled(area))
            return;
    }
    const Math::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    drawTriangle(min, white, {0.0f, 1.0f}, {max.x, min.y}, white, {1.0f, 1.0f}, max, white, {1.0f, 0.0f});
    drawTriangle(max, white, {1.0f, 0.0f}, {min.x, max.y}, white, {0.0f, 0.0f}, min, white, {0.0f, 1.0f});
}

void SoftCanvas::fillTranslatedRectangle(const IntRectangle& rectangle)
{
    Raster::PixelSurface& target = surface();
    const IntRectangle area = rectangle.intersectionWith(target.bounds);
    if (hasNoPixels(area))
        return;
    // Without a horizontal gradient component a row has one colour: it is encoded once.
    const bool uniformRows = paint.gradientVector.x == 0.0f && target.bytesPerPixel <= 16;
    for (std::int32_t y = area.min.y; y < area.max.y; ++y) {
        Raster::PixelCursor pixel = Raster::PixelCursor::at(target, {area.min.x, y});
        if (uniformRows) {
            std::uint8_t encoded[16] = {};
            Raster::PixelFormat(target.pixelFormat).storeColor(paint.colourAt({float(area.min.x), float(y)}), encoded);
            for (std::int32_t x = area.min.x; x < area.max.x; ++x, pixel.advancePixels(1))
                std::memcpy(pixel.pixel, encoded, target.bytesPerPixel);
            continue;
        }
        for (std::int32_t x = area.min.x; x < area.max.x; ++x, pixel.advancePixels(1))
            pixel.storeColor(paint.colourAt({float(x), float(y)}));
    }
}

// True when the image was handled here: its extent is that of the area.
bool SoftCanvas::putImageUnscaled(const IntRectangle& area)
{
    const Raster::PixelSurface image = paint.image->getPixelSurface();
    if (!(area.extent() == image.extent))
        return false;
    if (image.pixels == nullptr)
        return true;
    if (blendingMode == alphaOverMode)
        Raster::PixelSurface::compositeRectangle(surface(), image, image.bounds.min, image.bounds.max, area.min,
            Raster::tintedAlphaOverShader(paint.colour1));
    else if (blendingMode == copyMode)
        Raster::PixelSurface::copyRectangle(surface(), image, image.bounds.min, image.bounds.max, area.min);
    return true;
}

void SoftCanvas::drawGlyph(const Raster::Glyph& glyph, Float2 pen)
{
    const Core::SharedPointer<Raster::Form> form = glyph.getForm();
    if (!form)
        return;
    const Raster::PixelSurface image = Raster::PixelSurface::fromForm(*form);
    const Int2 at = floorToInt2(transform.transformPoint(glyph.offset + pen));
    Raster::PixelSurface::compositeRectangle(
        surface(), image, {0, 0}, form->extent, at, Raster::tintedAlphaOverShader(paint.colour1));
}

Raster::TextLayoutState SoftCanvas::drawText(
    const char* bytes, std::uint64_t length, const Raster::TextLayoutState& start)
{
    Raster::TextLayoutState state = start;
    Core::Utf8Decoder decoder = Core::Utf8Decoder::make(bytes, length);
    while (!decoder.atEnd()) {
        const std::uint32_t c = decoder.next();
        state.character = c;
        if (!font)
            continue;
        state = font->layoutStep(state);
        if (!state.hasGlyph)
            continue;
        if (const Core::SharedPointer<Raster::Glyph> glyph = font->glyphForCharacter(state.character))
            drawGlyph(*glyph, state.glyphPosition);
    }
    return state;
}

} // namespace Korvel::Graphics::Scene2D
