/*
 * Fills, draws lines on, copies and composites pixel memory that a surface points at but does not
 * own. Rectangles are clipped to bounds up front, while lines are tested point by point. The
 * remaining pixels are reached through a PixelCursor, apart from shortcuts that treat a whole
 * surface as one block. Copies pass through a packed 32-bit value in red, green, blue, alpha
 * order; lines and compositing pass through float colours and the caller's shader.
 */
#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/PixelCursor.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <emmintrin.h>

namespace Korvel::Graphics::Raster {
namespace {

using Math::Float4;
using Math::Int2;
using Math::IntRectangle;

// Rectangles are half-open: min is inside and max is not, so equal edges already mean empty.
bool isEmpty(const IntRectangle& r)
{
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

bool inside(const IntRectangle& r, Int2 p)
{
    return p.x >= r.min.x && p.x < r.max.x && p.y >= r.min.y && p.y < r.max.y;
}

// Blue first: the BGRA and BGRX formats, and the three-byte B8G8R8 pair.
bool isBgraOrder(std::uint32_t format)
{
    switch (format) {
    case 87:
    case 88:
    case 90:
    case 91:
    case 92:
    case 93:
    case PixelFormat::B8G8R8_UNORM:
    case PixelFormat::B8G8R8_UNORM_SRGB: return true;
    default: return false;
    }
}

constexpr std::uint32_t a8Unorm = 65;

// The fill value: storeColor's bytes for the formats it writes, zero for the rest (which
// storeColor leaves untouched).
void packFillColor(std::uint32_t format, Float4 color, std::uint8_t (&packed)[32])
{
    std::memset(packed, 0, sizeof packed);
    PixelFormat(format).storeColor(color, packed);
}

// Gathers a pixel into red, green, blue, alpha from the low byte up. Bytes the format lacks keep
// their defaults: B8G8R8 bytes 10, 20, 30 become 30, 20, 10 with alpha 255.
std::uint32_t packPixel(std::uint32_t format, std::uint32_t size, const std::uint8_t* pixel)
{
    std::uint8_t b[4] = {0, 0, 0, 255};
    switch (size) {
    case 1: b[0] = pixel[0]; break;
    case 2:
        b[0] = pixel[0];
        b[1] = pixel[1];
        break;
    case 3:
        b[0] = pixel[0];
        b[1] = pixel[1];
        b[2] = pixel[2];
        break;
    case 4: std::memcpy(b, pixel, 4); break;
    default: return 0;
    }
    if (isBgraOrder(format))
        std::swap(b[0], b[2]);
    // An alpha-only pixel becomes white with that alpha: byte 128 turns into 255, 255, 255, 128.
    if (format == a8Unorm) {
        b[3] = b[0];
        b[0] = b[1] = b[2] = 255;
    }
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// Reverses packPixel: with the same format and its matching size, the original bytes come back.
// Across formats, channels that the target has no room for are dropped.
void unpackPixel(std::uint32_t format, std::uint32_t size, std::uint32_t value, std::uint8_t* pixel)
{
    std::uint8_t b[4] = {
        std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
    if (isBgraOrder(format))
        std::swap(b[0], b[2]);
    if (format == a8Unorm)
        b[0] = b[3];
    if (size >= 1 && size <= 4)
        std::memcpy(pixel, b, size);
}

// The destination rectangle and the source position of its first pixel, or false when
// clipping leaves nothing.
bool clipCopy(const PixelSurface& destination, const PixelSurface& source, Int2 sourceMin, Int2 sourceMax,
    Int2 destinationPoint, IntRectangle& target, Int2& sourceStart)
{
    const IntRectangle clippedSource = IntRectangle{sourceMin, sourceMax}.intersectionWith(source.bounds);
    if (isEmpty(clippedSource))
        return false;
    target =
        IntRectangle{destinationPoint, destinationPoint + clippedSource.extent()}.intersectionWith(destination.bounds);
    if (isEmpty(target))
        return false;
    // Skips the source pixels whose targets were clipped away. Copying to x = -3 on a destination
    // that starts at 0 gives target.min.x = 0, so reading starts 3 pixels into the clipped source.
    sourceStart = clippedSource.min + (target.min - destinationPoint);
    return true;
}

} // namespace

// The surface borrows the Form's pixels, so the Form must outlive it. The two compute calls come
// last because they work from the fields set above.
PixelSurface PixelSurface::fromForm(Form& form)
{
    PixelSurface surface;
    surface.extent = form.extent;
    surface.pitch = std::int32_t(form.pitch);
    surface.pixelFormat = form.pixelFormat;
    surface.pixels = form.pixels.data();
    surface.computeBounds();
    surface.computeBytesPerPixel();
    return surface;
}

void PixelSurface::fill(Float4 color)
{
    // The shortcut writes straight through from the first byte to the end of the last row, so it
    // is limited to bounds that cover the whole extent.
    const bool fullBounds = bounds == IntRectangle{{0, 0}, extent};
    const bool uniform = color.x == color.y && color.y == color.z && color.z == color.w;
    // A negative pitch or height would turn into a huge unsigned count below, so such surfaces
    // take the clipped path.
    if (fullBounds && uniform && bytesPerPixel == 4 && pitch >= 0 && extent.y >= 0) {
        std::uint8_t packed[32];
        packFillColor(pixelFormat, color, packed);
        std::uint32_t word;
        std::memcpy(&word, packed, 4);
        // Row padding is overwritten too: it belongs to no pixel.
        const std::size_t words = std::size_t(pitch) * std::size_t(extent.y) / 4;
        auto* out = reinterpret_cast<std::uint32_t*>(pixels);
        // Sixteen bytes at a time, then the words that are left.
        const __m128i pattern = _mm_set1_epi32(int(word));
        std::size_t i = 0;
        // Uses unaligned stores, since nothing here ensures that pixels starts on a 16-byte
        // boundary. Of 10 words this loop writes 8 and std::fill the last 2.
        for (; i + 4 <= words; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pattern);
        std::fill(out + i, out + words, word);
        return;
    }
    fillRectangle({0, 0}, extent, color);
}

void PixelSurface::fillRectangle(Int2 min, Int2 max, Float4 color)
{
    // packed holds 32 bytes and the copy below reads bytesPerPixel of them, so larger pixels are
    // turned away.
    if (bytesPerPixel > 32)
        return;
    const IntRectangle area = IntRectangle{min, max}.intersectionWith(bounds);
    if (isEmpty(area))
        return;
    std::uint8_t packed[32];
    packFillColor(pixelFormat, color, packed);
    for (std::int32_t y = area.min.y; y < area.max.y; ++y) {
        PixelCursor cursor = PixelCursor::at(*this, {area.min.x, y});
        for (std::int32_t x = area.min.x; x < area.max.x; ++x, cursor.advancePixels(1))
            std::memcpy(cursor.pixel, packed, bytesPerPixel);
    }
}

// Shades from up to but not including to, in the straight cases and the sloped one alike. Segments
// joined end to start thus shade the shared point once, and a line with equal ends draws nothing.
void PixelSurface::drawLine(Int2 from, Int2 to, LineShader shader)
{
    const auto shade = [&](Int2 point) {
        const PixelCursor cursor = PixelCursor::at(*this, point);
        cursor.storeColor(shader(point, cursor.loadColor()));
    };
    if (from.x == to.x) {
        if (from.x < bounds.min.x || from.x >= bounds.max.x || from.y == to.y)
            return;
        const std::int32_t step = to.y > from.y ? 1 : -1;
        for (std::int32_t y = from.y; y != to.y; y += step)
            if (y >= bounds.min.y && y < bounds.max.y)
                shade({from.x, y});
        return;
    }
    if (from.y == to.y) {
        if (from.y < bounds.min.y || from.y >= bounds.max.y)
            return;
        const std::int32_t step = to.x > from.x ? 1 : -1;
        for (std::int32_t x = from.x; x != to.x; x += step)
            if (x >= bounds.min.x && x < bounds.max.x)
                shade({x, from.y});
        return;
    }
    // Bresenham's algorithm, with dy kept negative and 64-bit terms so that far-apart ends do not
    // overflow. From (0, 0) to (3, 1), dx = 3, dy = -1 and error starts at 2; the points shaded
    // are (0, 0), (1, 0) and (2, 1).
    const std::int64_t dx = std::llabs(std::int64_t(to.x) - from.x);
    const std::int64_t dy = -std::llabs(std::int64_t(to.y) - from.y);
    const std::int32_t sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    std::int64_t error = dx + dy;
    Int2 point = from;
    while (true) {
        if (inside(bounds, point))
            shade(point);
        // Taken once before both tests, so that the x step cannot sway the y test; when both pass,
        // the step is diagonal.
        const std::int64_t doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            point.y += sy;
        }
        if (point == to)
            return;
    }
}

// Channel bytes are moved and reordered but not rescaled, so a copy between an sRGB and a linear
// format keeps the stored numbers.
void PixelSurface::copyRectangle(
    PixelSurface& destination, const PixelSurface& source, Int2 sourceMin, Int2 sourceMax, Int2 destinationPoint)
{
    IntRectangle target;
    Int2 sourceStart;
    if (!clipCopy(destination, source, sourceMin, sourceMax, destinationPoint, target, sourceStart))
        return;
    // With equal extent, format and pitch the whole block can move at once, row padding included;
    // memmove allows the two to overlap.
    if (destination.extent == source.extent && target == IntRectangle{{0, 0}, destination.extent} &&
        destination.pixelFormat == source.pixelFormat && destination.pitch == source.pitch && destination.pitch >= 0) {
        std::memmove(
            destination.pixels, source.pixels, std::size_t(destination.pitch) * std::size_t(destination.extent.y));
        return;
    }
    for (std::int32_t y = target.min.y; y < target.max.y; ++y) {
        // Both cursors are placed afresh on each row at the same offset from their starts, so the
        // two pitches may differ.
        PixelCursor in = PixelCursor::at(source, {sourceStart.x, sourceStart.y + (y - target.min.y)});
        PixelCursor out = PixelCursor::at(destination, {target.min.x, y});
        for (std::int32_t x = target.min.x; x < target.max.x; ++x, in.advancePixels(1), out.advancePixels(1))
            unpackPixel(destination.pixelFormat, destination.bytesPerPixel,
                packPixel(source.pixelFormat, source.bytesPerPixel, in.pixel), out.pixel);
    }
}

void PixelSurface::compositeRectangle(PixelSurface& destination, const PixelSurface& source, Int2 sourceMin,
    Int2 sourceMax, Int2 destinationPoint, CompositingShader shader)
{
    IntRectangle target;
    Int2 sourceStart;
    if (!clipCopy(destination, source, sourceMin, sourceMax, destinationPoint, target, sourceStart))
        return;
    for (std::int32_t y = target.min.y; y < target.max.y; ++y) {
        PixelCursor in = PixelCursor::at(source, {sourceStart.x, sourceStart.y + (y - target.min.y)});
        PixelCursor out = PixelCursor::at(destination, {target.min.x, y});
        // The shader gets the destination position, then the destination colour as it was before
        // this write, then the source colour.
        for (std::int32_t x = target.min.x; x < target.max.x; ++x, in.advancePixels(1), out.advancePixels(1))
            out.storeColor(shader({x, y}, out.loadColor(), in.loadColor()));
    }
}

Float4 TintedAlphaOverShader::operator()(Int2, Float4 destination, Float4 source) const
{
    const Float4 c = tint * source;
    const float a = c.w;
    return {c.x * a + destination.x * (1.0f - a), c.y * a + destination.y * (1.0f - a),
        c.z * a + destination.z * (1.0f - a), destination.w + a};
}

} // namespace Korvel::Graphics::Raster
