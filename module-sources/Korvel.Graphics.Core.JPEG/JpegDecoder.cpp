/*
 * Decodes a JPEG from a stream through libjpeg, with a source manager that reads from the
 * lookahead input. readHeader must succeed before readRows, as it creates the decompressor and
 * installs the source. libjpeg reports errors by a callback that must not return, so both methods
 * set a jump target and turn a jump into false. An exception from the stream is stored on the way,
 * and the caller raises it again with rethrowStreamFailure.
 */
#include "Korvel.Graphics.Core.JPEG/JpegDecoder.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"

#include "Korvel.Core/NumberFormatting.hpp"
#include "Korvel.Core/NumberScratch.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

namespace Korvel::Graphics::JPEG {
namespace {

constexpr std::size_t sourceBufferSize = 4096;

} // namespace

JpegDecoder::JpegDecoder(Raster::StreamLookahead& input) : input(input)
{
    // The error manager has to be in place before jpeg_create_decompress, which can already report
    // an error.
    decompressor.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = &JpegDecoder::onErrorExit;
}

JpegDecoder::~JpegDecoder()
{
    // Destroying also frees the pools that hold the source and its buffer.
    if (created)
        jpeg_destroy_decompress(&decompressor);
}

bool JpegDecoder::readHeader(JpegImageLayout& layout)
{
    // Any libjpeg error below lands here a second time, with a nonzero value.
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&decompressor);
    created = true;
    decompressor.client_data = this;

    // The permanent pool lasts until the decompressor is destroyed, so the source is still there
    // for readRows.
    auto* source = static_cast<StreamSource*>(decompressor.mem->alloc_small(
        reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_PERMANENT, sizeof(StreamSource)));
    source->decoder = this;
    source->buffer = static_cast<JOCTET*>(decompressor.mem->alloc_small(
        reinterpret_cast<j_common_ptr>(&decompressor), JPOOL_PERMANENT, sourceBufferSize));
    source->startOfFile = false;
    source->library.init_source = &JpegDecoder::initSource;
    source->library.fill_input_buffer = &JpegDecoder::fillInputBuffer;
    source->library.skip_input_data = &JpegDecoder::skipInputData;
    source->library.resync_to_restart = &jpeg_resync_to_restart;
    source->library.term_source = &JpegDecoder::termSource;
    source->library.next_input_byte = nullptr;
    // An empty buffer makes libjpeg call fillInputBuffer for the very first byte.
    source->library.bytes_in_buffer = 0;
    decompressor.src = &source->library;

    jpeg_read_header(&decompressor, TRUE);
    layout.width = decompressor.image_width;
    layout.height = decompressor.image_height;
    layout.components = std::uint32_t(decompressor.num_components);
    std::uint64_t blocks = 0;
    for (int i = 0; i < decompressor.num_components; ++i) {
        const jpeg_component_info& component = decompressor.comp_info[i];
        blocks += std::uint64_t(component.width_in_blocks) * component.height_in_blocks;
    }
    // Counts one bit for each 8x8 block over all components, rounded up to bytes: 9 blocks give 2.
    layout.leastDataBytes = (blocks + 7) / 8;
    return true;
}

bool JpegDecoder::readRows(std::uint8_t* pixels, std::size_t pitch)
{
    // The target set in readHeader died when that method returned, so this one needs its own.
    if (setjmp(errors.jump))
        return false;
    jpeg_start_decompress(&decompressor);
    // The caller knows only the layout from the header; output of another shape would not fit its
    // rows.
    if (decompressor.output_components != decompressor.num_components ||
        decompressor.output_width != decompressor.image_width ||
        decompressor.output_height != decompressor.image_height) {
        jpeg_abort_decompress(&decompressor);
        return false;
    }
    while (decompressor.output_scanline < decompressor.output_height) {
        JSAMPROW row = pixels + std::size_t(decompressor.output_scanline) * pitch;
        jpeg_read_scanlines(&decompressor, &row, 1);
    }
    jpeg_finish_decompress(&decompressor);
    return true;
}

void JpegDecoder::rethrowStreamFailure()
{
    if (streamFailure)
        std::rethrow_exception(streamFailure);
}

void JpegDecoder::onErrorExit(j_common_ptr decompressor)
{
    (*decompressor->err->output_message)(decompressor);
    // The cast relies on the library's struct being the first member of ErrorManager.
    std::longjmp(reinterpret_cast<ErrorManager*>(decompressor->err)->jump, 1);
}

void JpegDecoder::initSource(j_decompress_ptr decompressor)
{
    reinterpret_cast<StreamSource*>(decompressor->src)->startOfFile = true;
}

boolean JpegDecoder::fillInputBuffer(j_decompress_ptr decompressor)
{
    auto* source = reinterpret_cast<StreamSource*>(decompressor->src);
    std::int64_t got = -1;
    bool streamRaised = false;
    try {
        got = source->decoder->input.read(source->buffer, sourceBufferSize);
    } catch (...) {
        // The exception must not travel through libjpeg's C frames, so it is parked in the
        // decoder.
        source->decoder->streamFailure = std::current_exception();
        streamRaised = true;
    }
    // The jump waits until the catch block has ended, because longjmp must not leave a handler
    // that is still active.
    if (streamRaised)
        failForStream(decompressor);
    if (got <= 0) {
        // No byte has come yet, so there is no image to finish. ERREXIT does not return.
        if (source->startOfFile) {
            Raster::writeDiagnosticLine(Core::standardErrorStream(), {"Empty jpeg file"});
            ERREXIT(decompressor, JERR_INPUT_EMPTY);
        }
        // Let libjpeg finish a truncated image with what it has.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->library.next_input_byte = source->buffer;
    source->library.bytes_in_buffer = std::size_t(got);
    // From now on, an end of input counts as truncation and not as an empty file.
    source->startOfFile = false;
    return TRUE;
}

void JpegDecoder::skipInputData(j_decompress_ptr decompressor, long count)
{
    if (count < 0)
        return;
    Core::NumberScratch digits;
    Core::formatInteger(digits, count);
    Raster::writeDiagnosticLine(Core::standardOutputStream(), {"jpegSkipInputData  ", digits.text()});
    jpeg_source_mgr* source = decompressor->src;
    // Uses up whole buffers until the rest lies inside one. Skipping 10000 with 1000 buffered
    // leaves 9000, then 4904, then 808 after full reads of 4096.
    while (std::size_t(count) > source->bytes_in_buffer) {
        count -= long(source->bytes_in_buffer);
        fillInputBuffer(decompressor);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= std::size_t(count);
}

// libjpeg requires this callback, but the input is only borrowed and the buffer belongs to the
// pool, so there is nothing to release.
void JpegDecoder::termSource(j_decompress_ptr)
{
}

void JpegDecoder::failForStream(j_decompress_ptr decompressor)
{
    // The stream's own exception is raised again by the caller; libjpeg has nothing to say.
    std::longjmp(reinterpret_cast<ErrorManager*>(decompressor->err)->jump, 1);
}

} // namespace Korvel::Graphics::JPEG
