/*
 * Checks the layout of a FreeType bitmap, then writes it row by row into a new A8 form, one byte a
 * pixel.
 */
#include "Korvel.Graphics.Core.FreeType/GlyphBitmap.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Korvel::Graphics::FreeType {

Core::SharedPointer<Raster::Form> coverageFormFromBitmap(const FT_Bitmap& bitmap)
{
    constexpr std::uint64_t largest = std::uint64_t(std::numeric_limits<std::int32_t>::max());
    const std::uint64_t width = bitmap.width;
    const std::uint64_t rows = bitmap.rows;
    // Form extents are signed 32-bit, so larger values are refused before the casts.
    if (width > largest || rows > largest)
        return {};
    const Math::Int2 extent{std::int32_t(width), std::int32_t(rows)};
    // Tested before the mode and the buffer, because a blank glyph such as a space may have no
    // buffer at all.
    if (width == 0 || rows == 0)
        return Raster::Form::create(extent, Raster::PixelFormat::A8_UNORM);

    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};
    // Mono rows round up to whole bytes: 10 pixels need 2.
    const std::uint64_t rowBytes = mono ? (width + 7) / 8 : width;
    const std::uint64_t stride = std::uint64_t(std::llabs(std::int64_t(bitmap.pitch)));
    if (bitmap.buffer == nullptr || stride < rowBytes)
        return {};

    Core::SharedPointer<Raster::Form> form = Raster::Form::create(extent, Raster::PixelFormat::A8_UNORM);
    // An upward flow keeps its top row last in memory.
    const unsigned char* top = bitmap.pitch >= 0 ? bitmap.buffer : bitmap.buffer + stride * (rows - 1);
    for (std::uint64_t y = 0; y < rows; ++y) {
        // With pitch -4 and two rows, top is buffer + 4 and row 1 steps back to buffer.
        const unsigned char* source = top + std::int64_t(bitmap.pitch) * std::int64_t(y);
        std::uint8_t* target = form->row(std::int32_t(y));
        if (!mono) {
            std::memcpy(target, source, width);
            continue;
        }
        // The highest bit is the leftmost pixel: x = 9 tests 0x40 in byte 1.
        for (std::uint64_t x = 0; x < width; ++x)
            target[x] = (source[x / 8] & (0x80u >> (x % 8))) != 0 ? 255 : 0;
    }
    return form;
}

} // namespace Korvel::Graphics::FreeType
