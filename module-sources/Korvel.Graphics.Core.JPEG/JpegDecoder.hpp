// One JPEG decode over libjpeg with a source that reads the stream. libjpeg reports fatal
// errors by the error manager's exit, which jumps back here by longjmp; every libjpeg call is
// made from a frame that holds only trivially destructible state, and the source callbacks
// never let a C++ exception into libjpeg.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>

#include <jerror.h>
#include <jpeglib.h>

namespace Korvel::Graphics::Raster {
class StreamLookahead;
}

namespace Korvel::Graphics::JPEG {

struct JpegImageLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t components = 0;
    // The fewest bytes that can hold the frame's data: a Huffman code of at least one bit for
    // every 8 x 8 block of every component.
    std::uint64_t leastDataBytes = 0;
};

class JpegDecoder {
public:
    explicit JpegDecoder(Raster::StreamLookahead& input);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the markers up to the first scan. False on a fatal libjpeg error (already reported).
    bool readHeader(JpegImageLayout& layout);

    // Decodes every row into rows of layout.width * layout.components bytes, pitch apart.
    bool readRows(std::uint8_t* pixels, std::size_t pitch);

    // Raises again what the stream raised while libjpeg was reading, if anything.
    void rethrowStreamFailure();

private:
    struct ErrorManager {
        jpeg_error_mgr library;
        std::jmp_buf jump;
    };
    struct StreamSource {
        jpeg_source_mgr library;
        JpegDecoder* decoder;
        JOCTET* buffer;
        bool startOfFile;
    };

    static void onErrorExit(j_common_ptr decompressor);
    static void initSource(j_decompress_ptr decompressor);
    static boolean fillInputBuffer(j_decompress_ptr decompressor);
    static void skipInputData(j_decompress_ptr decompressor, long count);
    static void termSource(j_decompress_ptr decompressor);
    [[noreturn]] static void failForStream(j_decompress_ptr decompressor);

    Raster::StreamLookahead& input;
    jpeg_decompress_struct decompressor{};
    ErrorManager errors{};
    bool created = false;
    std::exception_ptr streamFailure;
};

} // namespace Korvel::Graphics::JPEG
