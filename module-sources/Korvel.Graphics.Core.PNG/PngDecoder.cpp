#include "Korvel.Graphics.Core.PNG/PngDecoder.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"

#include "Korvel.Core/StandardErrorStream.hpp"

#include <bit>

namespace Korvel::Graphics::PNG {
namespace {

// Deflate never expands its input by more than this factor.
constexpr std::uint64_t deflateMaximumRatio = 1032;

} // namespace

PngDecoder::PngDecoder(Raster::StreamLookahead& input) : input(input)
{
    decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngDecoder::onError, &PngDecoder::onWarning);
    if (!decoder)
        return;
    information = png_create_info_struct(decoder);
    endInformation = png_create_info_struct(decoder);
}

PngDecoder::~PngDecoder()
{
    if (decoder)
        png_destroy_read_struct(
            &decoder, information ? &information : nullptr, endInformation ? &endInformation : nullptr);
}

bool PngDecoder::readLayout(PngImageLayout& layout)
{
    if (!decoder || !information || !endInformation)
        return false;
    if (setjmp(png_jmpbuf(decoder)))
        return false;
    png_set_read_fn(decoder, this, &PngDecoder::readData);
    // The reader checks the size against the data present; libpng's own cap would refuse
    // wide images that are fine.
    png_set_user_limits(decoder, 0x7fffffff, 0x7fffffff);
    // Chunks like sPLT are buffered whole at the length they claim; none of them is needed.
    png_set_keep_unknown_chunks(decoder, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(decoder, information);

    const int colorType = png_get_color_type(decoder, information);
    const std::uint32_t fileBitDepth = png_get_bit_depth(decoder, information);
    const bool transparency = png_get_valid(decoder, information, PNG_INFO_tRNS) != 0;
    layout.width = png_get_image_width(decoder, information);
    layout.height = png_get_image_height(decoder, information);
    // Samples per pixel as the file stores them: one index for a palette.
    const std::uint32_t fileChannels = png_get_channels(decoder, information);
    const std::uint64_t fileBitsPerPixel = std::uint64_t(fileBitDepth) * fileChannels;
    // Every filtered row holds at least its pixels' bits; the compressed data is at least
    // that divided by deflate's best ratio.
    layout.minimumInputBytes = std::uint64_t(layout.width) * layout.height * fileBitsPerPixel / 8 / deflateMaximumRatio;

    layout.bitDepth = fileBitDepth == 16 ? 16 : 8;
    switch (colorType) {
    case PNG_COLOR_TYPE_PALETTE: layout.channels = transparency ? 4 : 3; break;
    case PNG_COLOR_TYPE_RGB: layout.channels = transparency || fileBitDepth == 16 ? 4 : 3; break;
    default: layout.channels = fileChannels + (transparency ? 1 : 0); break;
    }
    return true;
}

bool PngDecoder::startTransforms(std::uint64_t& rowBytes)
{
    if (setjmp(png_jmpbuf(decoder)))
        return false;
    const int colorType = png_get_color_type(decoder, information);
    const int fileBitDepth = png_get_bit_depth(decoder, information);
    png_set_packing(decoder);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(decoder);
    if (colorType == PNG_COLOR_TYPE_GRAY && fileBitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(decoder);
    if (png_get_valid(decoder, information, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(decoder);
    else if (colorType == PNG_COLOR_TYPE_RGB && fileBitDepth == 16)
        png_set_add_alpha(decoder, 0xffff, PNG_FILLER_AFTER); // no three-channel 16-bit format exists
    if (fileBitDepth == 16 && std::endian::native == std::endian::little)
        png_set_swap(decoder);
    png_set_interlace_handling(decoder);
    png_read_update_info(decoder, information);
    rowBytes = png_get_rowbytes(decoder, information);
    return true;
}

bool PngDecoder::readRows(std::uint8_t** rows)
{
    if (setjmp(png_jmpbuf(decoder)))
        return false;
    png_read_image(decoder, rows);
    png_read_end(decoder, endInformation);
    return true;
}

void PngDecoder::reportError(const char* message)
{
    Raster::writeDiagnosticLine(Core::standardErrorStream(), {"PNG read error: ", message});
}

void PngDecoder::rethrowStreamFailure()
{
    if (streamFailure)
        std::rethrow_exception(streamFailure);
}

void PngDecoder::onError(png_structp decoder, png_const_charp message)
{
    static_cast<PngDecoder*>(png_get_error_ptr(decoder))->reportError(message);
    png_longjmp(decoder, 1);
}

void PngDecoder::onWarning(png_structp, png_const_charp message)
{
    Raster::writeDiagnosticLine(Core::standardErrorStream(), {"PNG read warning: ", message});
}

void PngDecoder::readData(png_structp decoder, png_bytep bytes, png_size_t count)
{
    auto* self = static_cast<PngDecoder*>(png_get_io_ptr(decoder));
    std::int64_t got = -1;
    try {
        got = self->input.read(bytes, count);
    } catch (...) {
        self->streamFailure = std::current_exception();
    }
    // Only now, with the handler left, may control jump back over libpng.
    if (self->streamFailure)
        png_longjmp(decoder, 1);
    if (got < 0 || std::uint64_t(got) != count)
        png_error(decoder, "End of data reached");
}

} // namespace Korvel::Graphics::PNG
