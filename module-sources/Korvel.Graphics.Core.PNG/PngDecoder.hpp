// One PNG decode over libpng. libpng reports errors by longjmp, so every libpng call is made
// from a frame that holds only trivially destructible state, and the callbacks never let a C++
// exception into libpng: a stream's exception is kept and raised again once libpng is gone.
#pragma once

#include <array>
#include <csetjmp>
#include <cstdint>
#include <exception>

#include <png.h>

namespace Korvel::Graphics::Raster {
class StreamLookahead;
}

namespace Korvel::Graphics::PNG {

// The image as the header chunks describe it, and as it will be delivered after the
// transforms (palettes and transparency expanded, sub-byte gray widened, 16-bit RGB given
// an opaque alpha).
struct PngImageLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitDepth = 0;          // of the samples delivered: 8 or 16
    std::uint32_t channels = 0;          // delivered per pixel
    std::uint64_t minimumInputBytes = 0; // no valid file of this layout is shorter
    bool interlaced = false;
};

class PngDecoder {
public:
    explicit PngDecoder(Raster::StreamLookahead& input);
    ~PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Reads the chunks before the image data; of the ancillary chunks only transparency is
    // read, the rest are skipped unbuffered. False on any libpng error (already reported).
    bool readLayout(PngImageLayout& layout);

    // Sets up the transforms (16-bit samples come out in host order) and answers the bytes of
    // one delivered row. Until here libpng has allocated nothing that depends on the extent.
    bool startTransforms(std::uint64_t& rowBytes);

    // Decodes every row (interlaced or not) into rows[0..height), each of rowBytes. A row of an
    // image that is not interlaced is written whole, its rowBytes all stored.
    bool readRows(std::uint8_t** rows);

    // Reports a problem the way libpng's errors are reported.
    void reportError(const char* message);

    // Raises again what the stream raised while libpng was reading, if anything.
    void rethrowStreamFailure();

private:
    static void onError(png_structp decoder, png_const_charp message);
    static void onWarning(png_structp decoder, png_const_charp message);
    static void readData(png_structp decoder, png_bytep bytes, png_size_t count);

    // Palettes are looked up here rather than by libpng, which expands a byte at a time: libpng
    // delivers the indices at the start of each row, and they are replaced in place.
    void loadPalette();
    void expandPaletteRow(std::uint8_t* row) const;

    Raster::StreamLookahead& input;
    png_structp decoder = nullptr;
    png_infop information = nullptr;
    png_infop endInformation = nullptr;
    std::exception_ptr streamFailure;
    bool interlaced = false;
    std::uint32_t width = 0;
    std::uint32_t paletteChannels = 0; // 3 or 4 when palettes are expanded here, else 0
    // Per index the colour (red in the low byte, alpha in the fourth: none for three channels,
    // opaque without transparency), unshifted and in the nine other places that expandPaletteRow
    // puts it.
    static constexpr int paletteShiftCount = 10;
    std::array<std::array<std::uint64_t, 256>, paletteShiftCount> paletteShifted{};
};

} // namespace Korvel::Graphics::PNG
