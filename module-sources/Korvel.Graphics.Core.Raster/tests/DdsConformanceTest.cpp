// The DDS files of the shared corpora, read in place when they are present: each loads with
// the format, extent, level and layer count of the table below, and every file not in the
// table (formats the reader does not know, malformed and truncated files) gives nothing.
// Uncompressed files with a PNG picture beside them must hold its pixels in level 0; libpng
// decodes the pictures.
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/testing/CorpusFiles.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::TextureData;

// Holds one subfolder per source; the keys of the table below are paths relative to this
// directory, with a forward slash.
const std::filesystem::path corpus = corporaDirectory / "dds";

// The fields are all 32-bit integers, so the struct has no padding and the test can compare two of
// them with memcmp. A field of another size could bring in padding bytes and make that comparison
// unreliable. In the table, the rows with six layers are cubes and have type 4; the others have
// type 3.
struct Expected {
    std::uint32_t pixelFormat, srgbPixelFormat, width, height, depth, mipLevelCount, layerCount, type;
};

// Files that load, with what they load as.
const std::map<std::string, Expected> loading = {
    {"bgfx/bolonga_irr.dds", {10, 10, 128, 128, 1, 1, 6, 4}},
    {"bgfx/fieldstone-rgba.dds", {74, 75, 512, 512, 1, 10, 1, 3}},
    {"bgfx/figure-rgba.dds", {71, 72, 512, 512, 1, 10, 1, 3}},
    {"bgfx/flare.dds", {77, 78, 512, 512, 1, 10, 1, 3}},
    {"bgfx/kyoto_irr.dds", {10, 10, 128, 128, 1, 1, 6, 4}},
    {"bgfx/pf_alpha_test.dds", {28, 29, 256, 256, 1, 1, 1, 3}},
    {"bgfx/pf_uv_filtering_test.dds", {28, 29, 128, 128, 1, 1, 1, 3}},
    {"bgfx/terrain_grass_1k_diff.dds", {71, 71, 1024, 1024, 1, 11, 1, 3}},
    {"bgfx/terrain_rock_1k_diff.dds", {71, 71, 1024, 1024, 1, 11, 1, 3}},
    {"bgfx/texture_compression_rgba8.dds", {28, 29, 128, 128, 1, 1, 1, 3}},
    {"gli/array_r8_uint.dds", {62, 62, 256, 256, 1, 9, 1, 3}},
    {"gli/cube_rgba8_unorm.dds", {28, 28, 1, 1, 1, 1, 6, 4}},
    {"gli/kueken7_bgra8_srgb.dds", {91, 91, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_bgra8_unorm.dds", {87, 87, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_bgrx8_srgb.dds", {93, 93, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_bgrx8_unorm.dds", {88, 88, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_r16_unorm.dds", {57, 57, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_r8_sint.dds", {64, 64, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_r8_uint.dds", {62, 62, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_r_ati1n_unorm_decompressed.dds", {61, 61, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_rg11b10_ufloat.dds", {26, 26, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rg_ati2n_unorm_decompressed.dds", {49, 49, 256, 256, 1, 1, 1, 3}},
    {"gli/kueken7_rgb10a2_unorm.dds", {24, 24, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgb10a2u.dds", {25, 25, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgb_etc2_srgb.dds", {28, 28, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba8_snorm.dds", {31, 31, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba8_srgb.dds", {29, 29, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba8_unorm.dds", {28, 28, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt1_srgb.dds", {72, 72, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt1_unorm.dds", {71, 72, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt1_unorm_decompressed.dds", {28, 29, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt3_unorm.dds", {74, 74, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt3_unorm_decompressed.dds", {28, 28, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt5_srgb.dds", {78, 78, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt5_unorm.dds", {77, 78, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt5_unorm1.dds", {77, 78, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken7_rgba_dxt5_unorm_decompressed.dds", {28, 28, 256, 256, 1, 9, 1, 3}},
    {"gli/kueken8_rgba8_srgb.dds", {29, 29, 4, 4, 1, 3, 1, 3}},
    {"gli/kueken8_rgba_dxt1_unorm.dds", {71, 72, 256, 256, 1, 9, 1, 3}},
    {"gli/test.dds", {77, 78, 16, 16, 1, 1, 1, 3}},
    {"pillow/DXGI_FORMAT_R8G8B8A8_UNORM_SRGB.dds", {29, 29, 16, 16, 1, 1, 1, 3}},
    {"pillow/argb-32bpp_MipMaps-1.dds", {28, 28, 256, 256, 1, 1, 1, 3}},
    {"pillow/bc1.dds", {71, 71, 256, 256, 1, 1, 1, 3}},
    {"pillow/bc1_typeless.dds", {70, 70, 256, 256, 1, 1, 1, 3}},
    {"pillow/bc4_typeless.dds", {79, 79, 64, 64, 1, 7, 1, 3}},
    {"pillow/bc4_unorm.dds", {80, 80, 64, 64, 1, 7, 1, 3}},
    {"pillow/bc5_snorm.dds", {84, 84, 256, 256, 1, 9, 1, 3}},
    {"pillow/bc5_typeless.dds", {82, 82, 256, 256, 1, 9, 1, 3}},
    {"pillow/bc5_unorm.dds", {83, 83, 256, 256, 1, 9, 1, 3}},
    {"pillow/dxt1-rgb-4bbp-noalpha_MipMaps-1.dds", {71, 72, 256, 256, 1, 1, 1, 3}},
    {"pillow/dxt3-argb-8bbp-explicitalpha_MipMaps-1.dds", {74, 75, 256, 256, 1, 1, 1, 3}},
    {"pillow/dxt5-argb-8bbp-interpolatedalpha_MipMaps-1.dds", {77, 78, 256, 256, 1, 1, 1, 3}},
    {"pillow/dxt5-colorblock-alpha-issue-4142.dds", {77, 78, 4, 4, 1, 1, 1, 3}},
    {"pillow/uncompressed_rgb.dds", {87, 91, 800, 600, 1, 1, 1, 3}},
};

// Level 0 as RGBA bytes, for the four-byte colour formats.
std::vector<std::uint8_t> levelZeroRgba(const TextureData& texture)
{
    // The arguments are layer, then level.
    const auto& level = texture.level(0, 0);
    std::vector<std::uint8_t> out;
    for (std::uint32_t y = 0; y < level.height; ++y) {
        // Rows are found through the pitch and not through width · 4, so padding at the end of a
        // row would be skipped. The cast makes the product std::size_t wide before it is added to
        // the pointer.
        const std::uint8_t* p = texture.data.data() + level.offset + std::size_t(y) * level.pitch;
        for (std::uint32_t x = 0; x < level.width; ++x, p += 4) {
            // Stored bytes 10 20 30 ff in this format become 30 20 10 ff. Formats other than this
            // one are taken to be in red, green, blue, alpha order already.
            if (texture.pixelFormat == PixelFormat::B8G8R8A8_UNORM)
                out.insert(out.end(), {p[2], p[1], p[0], p[3]});
            else
                out.insert(out.end(), {p[0], p[1], p[2], p[3]});
        }
    }
    return out;
}

// The picture's pixels as RGBA bytes, as the file stores them (no gamma or colour-profile
// conversion); pictures without alpha are opaque. Empty when libpng cannot read the file.
std::vector<std::uint8_t> pictureRgba(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // Nothing of libpng exists yet, so there is nothing to release on this path.
    if (file == nullptr)
        return {};
    // With no error handlers given, libpng reports a failure by jumping to the buffer set up
    // below.
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(reader);
    // It is changed after setjmp, and a local changed that way has a defined value after a longjmp
    // only if it is volatile.
    volatile bool decoded = false;
    // The direct call returns 0 and enters the block. A libpng error comes back here with a
    // nonzero value, skips the block and leaves decoded false. No object with a destructor is
    // created inside the block, because jumping out past one would be undefined.
    if (setjmp(png_jmpbuf(reader)) == 0) {
        png_init_io(reader, file);
        // Together the transforms leave 8-bit samples in three or four channels: palettes and grey
        // become RGB, transparency entries become an alpha channel, and 16-bit samples are cut to
        // 8.
        png_read_png(reader, info,
            PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_GRAY_TO_RGB, nullptr);
        decoded = true;
    }
    std::vector<std::uint8_t> out;
    if (decoded) {
        const png_uint_32 width = png_get_image_width(reader, info);
        // This is the count after the transforms, so 3 or 4, which makes p[0] to p[2] below valid
        // for grey and palette pictures too.
        const int channels = png_get_channels(reader, info);
        // The rows belong to the info struct and go away with it, so the pixels are copied out
        // before the destroy call.
        png_bytepp rows = png_get_rows(reader, info);
        for (png_uint_32 y = 0; y < png_get_image_height(reader, info); ++y)
            for (png_uint_32 x = 0; x < width; ++x) {
                // With three channels, the pixel at x = 2 starts at byte 6 of its row.
                const png_byte* p = rows[y] + std::size_t(x) * channels;
                out.insert(out.end(), {p[0], p[1], p[2], std::uint8_t(channels == 4 ? p[3] : 255)});
            }
    }
    // Reached after success and after a libpng error alike, so both paths free the structs and
    // close the file.
    png_destroy_read_struct(&reader, &info, nullptr);
    std::fclose(file);
    return out;
}

// Walks the files on disk and not the table, so a file missing from the table is checked for
// giving nothing, while a table row without a file goes unnoticed.
TEST(DdsConformance, CorpusFilesLoadAsExpected)
{
    // A machine without the corpus skips the test and does not fail it.
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "DDS corpus not found under " << corpus;
    int passed = 0, total = 0, pixelsCompared = 0;
    for (const char* folder : {"pillow", "gli", "bgfx"}) {
        std::vector<std::filesystem::path> files;
        // A corpus directory that lacks one of the three folders makes this iterator throw, which
        // fails the test.
        for (const auto& entry : std::filesystem::directory_iterator(corpus / folder))
            if (entry.path().extension() == ".dds")
                files.push_back(entry.path());
        // Directory order is unspecified; sorting keeps the order of failure messages the same
        // between runs.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            // Builds the table key, for example "gli/test.dds".
            const std::string name = std::string(folder) + "/" + path.filename().string();
            auto texture = readFileWith<Korvel::Graphics::Raster::DdsImageReadWriter>(
                path, &Korvel::Graphics::Raster::DdsImageReadWriter::readTextureDataFromStream);
            ++total;
            const auto expected = loading.find(name);
            if (expected == loading.end()) {
                EXPECT_FALSE(texture) << name << " should give nothing";
                // A correct refusal counts as a pass, so the final tally covers both kinds of
                // file.
                passed += !texture;
                continue;
            }
            if (!texture) {
                // Records the failure and moves on, so the code below can dereference the texture
                // and the remaining files are still checked.
                ADD_FAILURE() << name << " did not load";
                continue;
            }
            const Expected& e = expected->second;
            // The values must stand in the order of the fields of Expected, since they are matched
            // by position.
            const Expected got = {texture->pixelFormat, texture->srgbPixelFormat, texture->width, texture->height,
                texture->depth, texture->mipLevelCount, texture->layerCount, std::uint32_t(texture->type)};
            const bool same = std::memcmp(&got, &e, sizeof got) == 0;
            EXPECT_TRUE(same) << name << " loaded with other properties";
            passed += same;

            // Works on a copy, as path is const: "pillow/uncompressed_rgb.dds" looks for
            // "pillow/uncompressed_rgb.png" beside it.
            const std::filesystem::path picture = std::filesystem::path(path).replace_extension(".png");
            // levelZeroRgba steps four bytes a pixel, so textures of another pixel size are not
            // compared.
            if (!std::filesystem::exists(picture) || PixelFormat(texture->pixelFormat).bytesPerPixel() != 4)
                continue;
            const std::vector<std::uint8_t> pixels = pictureRgba(picture);
            // An empty result means the picture could not be read. Unlike the EXPECT checks, this
            // ends the whole test at once.
            ASSERT_FALSE(pixels.empty()) << picture;
            // Vector equality compares the lengths first, so a picture with a different number of
            // pixels fails as well.
            EXPECT_EQ(levelZeroRgba(*texture), pixels) << name << " differs from its picture";
            ++pixelsCompared;
        }
    }
    // Keeps the pixel comparison from silently dropping out, for instance when the pictures are
    // absent. Adding a comparable picture to the corpus means raising this number.
    EXPECT_EQ(pixelsCompared, 3);
    std::printf(
        "DDS corpus: %d of %d files as expected, %d compared with their pictures\n", passed, total, pixelsCompared);
}

} // namespace
