// Writes small PNG files with libpng for the reader tests.
#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

struct PngPicture {
    std::uint32_t width = 1, height = 1;
    int bitDepth = 8;
    int colorType = PNG_COLOR_TYPE_GRAY;
    std::vector<std::uint8_t> rows; // packed rows as the file stores them
    std::vector<png_color> palette;
    std::vector<png_byte> transparency; // tRNS for palettes
    bool interlaced = false;
};

inline std::vector<std::uint8_t> encodePng(const PngPicture& picture)
{
    std::vector<std::uint8_t> out;
    // Warnings (an index past the palette, allowed below) are not the test's output.
    png_structp writer =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(writer);
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return {};
    }
    png_set_write_fn(
        writer, &out,
        [](png_structp w, png_bytep bytes, png_size_t count) {
            auto* target = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(w));
            target->insert(target->end(), bytes, bytes + count);
        },
        nullptr);
    // Test files may hold palette indices past the palette's end.
    png_set_benign_errors(writer, 1);
    png_set_IHDR(writer, info, picture.width, picture.height, picture.bitDepth, picture.colorType,
        picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(writer, info, picture.palette.data(), int(picture.palette.size()));
    if (!picture.transparency.empty())
        png_set_tRNS(writer, info, picture.transparency.data(), int(picture.transparency.size()), nullptr);
    png_write_info(writer, info);
    const std::size_t rowBytes = picture.rows.size() / picture.height;
    std::vector<png_bytep> rowPointers;
    for (std::uint32_t y = 0; y < picture.height; ++y)
        rowPointers.push_back(const_cast<png_bytep>(picture.rows.data() + y * rowBytes));
    png_write_image(writer, rowPointers.data());
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return out;
}
