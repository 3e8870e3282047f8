#pragma once
// One PNG decode over libpng. libpng reports errors by longjmp, so every libpng call is made
// from a frame that holds only trivially destructible state, and the callbacks never let a C++
// exception into libpng: a stream's exception is kept and raised again once libpng is gone.
#include <csetjmp>
#include <cstdint>
#include <exception>

#include <png.h>

namespace Korvel::Graphics::Raster {
class StreamLookahead;
}

namespace Korvel::Graphics::PNG {

struct PngImageLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitDepth = 0;  // of the samples delivered: 8 or 16
    std::uint32_t channels = 0;  // delivered per pixel
    std::uint64_t rowBytes = 0;  // delivered per row
    std::uint64_t minimumInputBytes = 0; // no valid file of this layout is shorter
};

class PngDecoder {
public:
    explicit PngDecoder(Raster::StreamLookahead& input);
    ~PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Reads the chunks before the image data and sets up the transforms: palettes and
    // transparency become colour and alpha, samples below 8 bits become bytes, 16-bit samples
    // come out in host order. False on any libpng error (already reported).
    bool readLayout(PngImageLayout& layout);

    // Decodes every row (interlaced or not) into rows[0..height), each of layout.rowBytes.
    bool readRows(std::uint8_t** rows);

    // Reports a problem the way libpng's errors are reported.
    void reportError(const char* message);

    // Raises again what the stream raised while libpng was reading, if anything.
    void rethrowStreamFailure();

private:
    static void onError(png_structp decoder, png_const_charp message);
    static void onWarning(png_structp decoder, png_const_charp message);
    static void readData(png_structp decoder, png_bytep bytes, png_size_t count);

    Raster::StreamLookahead& input;
    png_structp decoder = nullptr;
    png_infop information = nullptr;
    png_infop endInformation = nullptr;
    std::exception_ptr streamFailure;
};

} // namespace Korvel::Graphics::PNG
