#include "Korvel.Graphics.Core.PNG/PngDecoder.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/StreamLookahead.hpp"

#include "Korvel.Core/StandardErrorStream.hpp"

#include <bit>
#include <cstring>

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
    layout.interlaced = png_get_interlace_type(decoder, information) != PNG_INTERLACE_NONE;
    width = layout.width;
    interlaced = layout.interlaced;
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
        loadPalette();
    if (colorType == PNG_COLOR_TYPE_GRAY && fileBitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(decoder);
    if (colorType != PNG_COLOR_TYPE_PALETTE && png_get_valid(decoder, information, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(decoder);
    else if (colorType == PNG_COLOR_TYPE_RGB && fileBitDepth == 16)
        png_set_add_alpha(decoder, 0xffff, PNG_FILLER_AFTER); // no three-channel 16-bit format exists
    if (fileBitDepth == 16 && std::endian::native == std::endian::little)
        png_set_swap(decoder);
    png_set_interlace_handling(decoder);
    png_read_update_info(decoder, information);
    // An index row is shorter than its colours.
    rowBytes = paletteChannels != 0 ? std::uint64_t(width) * paletteChannels : png_get_rowbytes(decoder, information);
    return true;
}

bool PngDecoder::readRows(std::uint8_t** rows)
{
    if (setjmp(png_jmpbuf(decoder)))
        return false;
    const std::uint32_t height = png_get_image_height(decoder, information);
    if (paletteChannels == 0) {
        png_read_image(decoder, rows);
    } else if (interlaced) {
        png_read_image(decoder, rows);
        for (std::uint32_t y = 0; y < height; ++y)
            expandPaletteRow(rows[y]);
    } else {
        // Row by row, while the indices are still in the cache.
        for (std::uint32_t y = 0; y < height; ++y) {
            png_read_row(decoder, rows[y], nullptr);
            expandPaletteRow(rows[y]);
        }
    }
    png_read_end(decoder, endInformation);
    return true;
}

void PngDecoder::loadPalette()
{
    png_colorp palette = nullptr;
    int paletteSize = 0;
    png_get_PLTE(decoder, information, &palette, &paletteSize);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    paletteChannels = 3;
    if (png_get_valid(decoder, information, PNG_INFO_tRNS)) {
        png_get_tRNS(decoder, information, &alphas, &alphaCount, nullptr);
        paletteChannels = 4;
    }
    // Indices past the palette's end are opaque black, as libpng makes them.
    std::array<std::uint32_t, 256> colours;
    colours.fill(paletteChannels == 4 ? 0xff000000u : 0);
    for (int i = 0; i < paletteSize && i < 256; ++i)
        colours[i] = palette[i].red | std::uint32_t(palette[i].green) << 8 | std::uint32_t(palette[i].blue) << 16 |
                     (paletteChannels == 4 ? 0xff000000u : 0);
    for (int i = 0; i < alphaCount && i < 256; ++i)
        colours[i] = (colours[i] & 0xffffff) | std::uint32_t(alphas[i]) << 24;
    // Eight RGB pixels fill three words: each colour is shifted to its place in the word that
    // holds its first byte, and the two colours that cross into the next word again for that.
    static constexpr int shifts[paletteShiftCount] = {0, 24, 48, -16, 8, 32, 56, -8, 16, 40};
    for (int k = 0; k < paletteShiftCount; ++k)
        for (int i = 0; i < 256; ++i)
            paletteShifted[k][i] = shifts[k] >= 0 ? std::uint64_t(colours[i]) << shifts[k] : colours[i] >> -shifts[k];
}

void PngDecoder::expandPaletteRow(std::uint8_t* row) const
{
    // From the end backwards, so that every index is read before a colour covers it: pixel x
    // is stored at 3x or 4x, never below x.
    static_assert(std::endian::native == std::endian::little, "colours are stored as their words' bytes");
    const auto& t = paletteShifted;
    std::uint32_t x = width;
    if (paletteChannels == 4) {
        for (; x % 2 != 0; --x)
            std::memcpy(row + 4 * std::size_t(x - 1), &t[0][row[x - 1]], 4);
        for (; x > 0; x -= 2) {
            const std::uint64_t pair = t[0][row[x - 2]] | t[5][row[x - 1]];
            std::memcpy(row + 4 * std::size_t(x - 2), &pair, 8);
        }
        return;
    }
    for (; x % 8 != 0; --x)
        std::memcpy(row + 3 * std::size_t(x - 1), &t[0][row[x - 1]], 3);
    for (; x > 0; x -= 8) {
        std::uint64_t i;
        std::memcpy(&i, row + x - 8, 8);
        const auto at = [i](int n) { return std::uint8_t(i >> 8 * n); };
        const std::uint64_t first = t[0][at(0)] | t[1][at(1)] | t[2][at(2)];
        const std::uint64_t second = t[3][at(2)] | t[4][at(3)] | t[5][at(4)] | t[6][at(5)];
        const std::uint64_t third = t[7][at(5)] | t[8][at(6)] | t[9][at(7)];
        std::uint8_t* out = row + 3 * std::size_t(x - 8);
        std::memcpy(out, &first, 8);
        std::memcpy(out + 8, &second, 8);
        std::memcpy(out + 16, &third, 8);
    }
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
