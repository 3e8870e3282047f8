// Writes small JPEG files with libjpeg for the reader tests and the drawing tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// A JPEG of the given samples (components per pixel: 1 gray, 3 RGB, 4 CMYK), with an APP1
// marker that the reader skips; baseline, or progressive with optimised Huffman tables.
inline std::vector<std::uint8_t> encodeJpeg(
    int width, int height, int components, const std::vector<std::uint8_t>& samples, bool progressive = false)
{
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = JDIMENSION(width);
    compressor.image_height = JDIMENSION(height);
    compressor.input_components = components;
    compressor.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 100, TRUE);
    if (progressive) {
        jpeg_simple_progression(&compressor);
        compressor.optimize_coding = TRUE;
    }
    jpeg_start_compress(&compressor, TRUE);
    const JOCTET app1[5] = {'t', 'e', 's', 't', 0};
    jpeg_write_marker(&compressor, JPEG_APP0 + 1, app1, sizeof app1);
    for (int y = 0; y < height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + std::size_t(y) * width * components);
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    std::vector<std::uint8_t> file(buffer, buffer + size);
    jpeg_destroy_compress(&compressor);
    std::free(buffer);
    return file;
}
