// A non-owning view of pixel memory with a clipping rectangle: what every software drawing
// path draws into. Ranges are half-open: bounds.min is inside, bounds.max is not.
#pragma once

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/FunctionReference.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Int2.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

struct Form;

// (position, current destination colour) -> colour to store.
using LineShader = FunctionReference<Math::Float4(Math::Int2, Math::Float4)>;
// (destination position, destination colour, source colour) -> colour to store.
using CompositingShader = FunctionReference<Math::Float4(Math::Int2, Math::Float4, Math::Float4)>;

struct PixelSurface {
    Math::Int2 extent;
    std::int32_t pitch = 0;
    std::uint32_t pixelFormat = 0;
    std::uint8_t* pixels = nullptr;
    Math::IntRectangle bounds;
    std::uint32_t bytesPerPixel = 0;

    static PixelSurface fromForm(Form& form);
    void computeBounds() { bounds = {{0, 0}, extent}; }
    void computeBytesPerPixel() { bytesPerPixel = PixelFormat(pixelFormat).bytesPerPixel(); }

    void fill(Math::Float4 color);
    void fillRectangle(Math::Int2 min, Math::Int2 max, Math::Float4 color);
    // The end point itself is not drawn.
    void drawLine(Math::Int2 from, Math::Int2 to, LineShader shader);

    // Converts pixel by pixel through packed 32-bit values (channel order and A8 handled, no
    // sRGB conversion).
    static void copyRectangle(PixelSurface& destination, const PixelSurface& source, Math::Int2 sourceMin,
        Math::Int2 sourceMax, Math::Int2 destinationPoint);
    static void compositeRectangle(PixelSurface& destination, const PixelSurface& source, Math::Int2 sourceMin,
        Math::Int2 sourceMax, Math::Int2 destinationPoint, CompositingShader shader);
};

// The 2D canvas's shader for images and glyphs: the tinted source over the destination, its
// alpha added to the destination's (not clamped).
struct TintedAlphaOverShader {
    Math::Float4 tint;
    Math::Float4 operator()(Math::Int2 position, Math::Float4 destination, Math::Float4 source) const;
};

inline TintedAlphaOverShader tintedAlphaOverShader(Math::Float4 tint)
{
    return {tint};
}

} // namespace Korvel::Graphics::Raster
