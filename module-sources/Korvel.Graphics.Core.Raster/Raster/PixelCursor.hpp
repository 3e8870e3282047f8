// A position in a pixel surface that steps by pixels and rows.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

namespace Korvel::Graphics::Raster {

// A raw pointer into the surface's memory with no bounds checks: callers clip first, and the
// pixels must outlive the cursor.
struct PixelCursor {
    std::uint8_t* pixel = nullptr;
    std::int32_t pitch = 0;
    std::int32_t bytesPerPixel = 0;
    std::uint32_t pixelFormat = 0;

    static PixelCursor fromSurface(const PixelSurface& surface)
    {
        return {surface.pixels, surface.pitch, std::int32_t(surface.bytesPerPixel), surface.pixelFormat};
    }
    static PixelCursor at(const PixelSurface& surface, Math::Int2 position)
    {
        PixelCursor cursor = fromSurface(surface);
        // Widened before multiplying, so large offsets do not overflow 32 bits. With 4 bytes per
        // pixel and a pitch of 64, position (3, 2) is 12 + 128 = 140 bytes in.
        cursor.pixel += std::ptrdiff_t(position.x) * cursor.bytesPerPixel + std::ptrdiff_t(position.y) * cursor.pitch;
        return cursor;
    }

    void advancePixels(std::int32_t count) { pixel += std::ptrdiff_t(count) * bytesPerPixel; }
    // A negative count steps back, and a negative pitch moves down through memory.
    void advanceRows(std::int32_t count) { pixel += std::ptrdiff_t(count) * pitch; }
    void nextRow() { pixel += pitch; }

    Math::Float4 loadColor() const { return PixelFormat(pixelFormat).loadColor(pixel); }
    void storeColor(Math::Float4 color) const { PixelFormat(pixelFormat).storeColor(color, pixel); }
};

} // namespace Korvel::Graphics::Raster
