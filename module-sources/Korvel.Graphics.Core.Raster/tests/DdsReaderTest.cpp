/*
 * Checks the DDS reader against small files built in memory, with no corpus needed. DdsFile holds
 * the header fields a test wants to vary and turns them into bytes, and read passes those bytes
 * through a memory stream to the reader. The tests start from a file that loads, change a few
 * fields and look at the resulting texture, or expect none. They cover mip chains, the choice of
 * format, cubes and volumes, damaged files, and headers that promise far more data than follows.
 */
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Korvel::Graphics::Raster::DdsImageReadWriter;
using Korvel::Graphics::Raster::TextureData;
using Korvel::Graphics::Raster::TextureType;

// A DDS file built field by field; data bytes follow the header (and the DX10 extension).
struct DdsFile {
    // Bit 0x8 announces a pitch. A file with neither it nor 0x80000 is refused, as
    // MalformedFilesGiveNothing shows, so the default has to set one of them.
    std::uint32_t flags = 0x1007 | 0x8;
    std::uint32_t width = 4, height = 4, depth = 0, mipCount = 0;
    std::uint32_t pixelFormatFlags = 0x4;
    std::string fourCC = "DXT1";
    std::uint32_t bitCount = 0, masks[4] = {0, 0, 0, 0};
    std::uint32_t caps2 = 0;
    std::uint32_t dx10Format = 0;
    std::uint64_t dataBytes = 0;

    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> out;
        // Writes the lowest byte first, as DDS stores its integers: 0x20534444 becomes 44 44 53
        // 20, which reads "DDS ".
        const auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(std::uint8_t(v >> (8 * i)));
        };
        u32(0x20534444); // "DDS "
        u32(124);
        u32(flags);
        // The header stores height before width, the reverse of the field order above.
        u32(height);
        u32(width);
        // The pitch or linear size stays zero even when the flags announce one. FormatSelection
        // still expects a pitch of 64, so the reader has to work it out from the format and width.
        u32(0);
        u32(depth);
        u32(mipCount);
        // Skips the reserved words: 32 bytes are written so far, and the pixel format block starts
        // at 76.
        out.resize(out.size() + 44);
        u32(32);
        u32(pixelFormatFlags);
        out.insert(out.end(), fourCC.begin(), fourCC.end());
        out.resize(88); // a FourCC shorter than four bytes is padded with zeros
        u32(bitCount);
        for (std::uint32_t mask : masks)
            u32(mask);
        u32(0x1000);
        u32(caps2);
        // Pads the remaining header words with zeros up to 128, the magic number plus the 124-byte
        // header.
        out.resize(128);
        if (fourCC == "DX10") {
            u32(dx10Format);
            // The extension is 20 bytes long; everything in it after the format stays zero.
            out.resize(148);
        }
        // The nonzero filler lets a test tell bytes taken from the file from memory that was
        // merely zeroed.
        out.resize(out.size() + dataBytes, 0xab);
        return out;
    }
};

// Callers often pass a temporary vector, which is gone once the calling statement ends, so the
// returned texture must not depend on these bytes.
Korvel::Core::SharedPointer<TextureData> read(const std::vector<std::uint8_t>& bytes)
{
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(bytes.data()), bytes.size());
    return DdsImageReadWriter().readTextureDataFromStream(stream);
}

DdsFile dxt1Chain()
{
    DdsFile file;
    file.flags = 0x000A1007;
    file.width = file.height = 256;
    file.mipCount = 9;
    // DXT1 takes 8 bytes per 4 x 4 block, and a level never has less than one block: 32768 + 8192
    // + 2048 + 512 + 128 + 32 + 8 + 8 + 8 = 43704 for sizes 256 down to 1.
    file.dataBytes = 43704;
    return file;
}

TEST(DdsReaderTest, ReadsMipChains)
{
    auto texture = read(dxt1Chain().bytes());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->type, TextureType::TwoDimensional);
    EXPECT_EQ(texture->pixelFormat, 71u);
    EXPECT_EQ(texture->srgbPixelFormat, 72u);
    EXPECT_EQ(texture->mipLevelCount, 9u);
    EXPECT_EQ(texture->totalDataSize, 43704u);
    // The last byte of the smallest level, which shows that the data was filled to its end.
    EXPECT_EQ(texture->data.data()[43703], 0xab);

    DdsFile single = dxt1Chain();
    single.flags &= ~0x20000u; // the mip count is not used: one level, the rest ignored
    texture = read(single.bytes());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->mipLevelCount, 1u);
    EXPECT_EQ(texture->totalDataSize, 32768u);
}

TEST(DdsReaderTest, FormatSelection)
{
    // A FourCC such as DXT5 gives a linear and sRGB pair, 77 and 78, while a DX10 header names one
    // exact format, so 2 stands in both columns.
    struct Case {
        const char* name;
        std::string fourCC;
        std::uint32_t pixelFormatFlags, bitCount, masks[4], dx10Format;
        std::uint32_t format, srgbFormat; // 0: no result
    } cases[] = {
        {"DXT3", "DXT3", 4, 0, {}, 0, 74, 75},
        {"DXT2", "DXT2", 4, 0, {}, 0, 74, 75},
        {"DXT4", "DXT4", 4, 0, {}, 0, 77, 78},
        {"DXT5", "DXT5", 4, 0, {}, 0, 77, 78},
        {"RXGB", "RXGB", 4, 0, {}, 0, 77, 78},
        {"DX10 float", "DX10", 4, 0, {}, 2, 2, 2},
        {"DX10 BC7", "DX10", 4, 0, {}, 98, 0, 0},
        {"unknown FourCC", "ATI2", 4, 0, {}, 0, 0, 0},
        {"RGBA masks", "", 0x41, 32, {0xff, 0xff00, 0xff0000, 0xff000000}, 0, 28, 29},
        {"BGRA masks", "", 0x41, 32, {0xff0000, 0xff00, 0xff, 0xff000000}, 0, 87, 91},
        {"24-bit masks", "", 0x40, 24, {0xff0000, 0xff00, 0xff, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DdsFile file;
        file.fourCC = c.fourCC;
        file.pixelFormatFlags = c.pixelFormatFlags;
        file.bitCount = c.bitCount;
        std::memcpy(file.masks, c.masks, sizeof file.masks);
        file.dx10Format = c.dx10Format;
        // Enough for the largest case, 16 bytes a pixel in format 2. The others need less, and the
        // surplus must not stop them from loading.
        file.dataBytes = 4 * 4 * 16;
        auto texture = read(file.bytes());
        if (c.format == 0) {
            EXPECT_FALSE(texture) << c.name;
            continue;
        }
        ASSERT_TRUE(texture) << c.name;
        EXPECT_EQ(texture->pixelFormat, c.format) << c.name;
        EXPECT_EQ(texture->srgbPixelFormat, c.srgbFormat) << c.name;
    }
    DdsFile rxgb;
    rxgb.fourCC = "RXGB";
    // One 4 x 4 block of this format takes 16 bytes.
    rxgb.dataBytes = 16;
    EXPECT_EQ(read(rxgb.bytes())->swizzle, (std::array<std::uint8_t, 4>{6, 4, 5, 2}));
    DdsFile wide;
    wide.fourCC = "DX10";
    wide.dx10Format = 2;
    wide.dataBytes = 4 * 4 * 16;
    EXPECT_EQ(read(wide.bytes())->level(0, 0).pitch, 64u);
}

TEST(DdsReaderTest, CubesAndVolumes)
{
    DdsFile cube;
    cube.width = cube.height = 64;
    cube.pixelFormatFlags = 0x41;
    cube.fourCC = std::string(4, '\0');
    cube.bitCount = 32;
    cube.masks[0] = 0xff0000, cube.masks[1] = 0xff00, cube.masks[2] = 0xff, cube.masks[3] = 0xff000000;
    // 0x200 marks a cube and 0xfc00 sets the six face bits.
    cube.caps2 = 0x200 | 0xfc00;
    cube.dataBytes = 6 * 16384;
    auto texture = read(cube.bytes());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->type, TextureType::Cube);
    EXPECT_EQ(texture->layerCount, 6u);
    // The faces lie one after another, each 64 · 64 · 4 = 16384 bytes, so the last one starts at
    // 81920.
    EXPECT_EQ(texture->level(5, 0).offset, 5 * 16384u);
    EXPECT_EQ(texture->pixelFormat, 87u);
    EXPECT_EQ(texture->srgbPixelFormat, 91u);

    DdsFile volume = cube;
    // Replaces the cube bits altogether. The three slices then count as depth and the layer count
    // stays 1.
    volume.caps2 = 0x200000;
    volume.depth = 3;
    volume.dataBytes = 3 * 16384;
    texture = read(volume.bytes());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->type, TextureType::ThreeDimensional);
    EXPECT_EQ(texture->depth, 3u);
    EXPECT_EQ(texture->layerCount, 1u);
}

TEST(DdsReaderTest, MalformedFilesGiveNothing)
{
    std::vector<std::vector<std::uint8_t>> files;
    DdsFile noPitch = dxt1Chain();
    noPitch.flags &= ~(0x8u | 0x80000u); // neither pitch nor linear size
    files.push_back(noPitch.bytes());
    std::vector<std::uint8_t> shortByOne = dxt1Chain().bytes();
    // Leaves 43703 data bytes where the chain needs 43704.
    shortByOne.pop_back();
    files.push_back(shortByOne);
    std::vector<std::uint8_t> badMagic = dxt1Chain().bytes();
    badMagic[3] = 'X';
    files.push_back(badMagic);
    std::vector<std::uint8_t> headerCut = dxt1Chain().bytes();
    // Ends inside the 128 bytes of magic number and header.
    headerCut.resize(100);
    files.push_back(headerCut);
    DdsFile zeroLevels = dxt1Chain();
    // The flag announcing a mip count is still set here, so zero is an error. With the flag clear,
    // as in a default DdsFile, the same zero is ignored and one level is read.
    zeroLevels.mipCount = 0;
    files.push_back(zeroLevels.bytes());
    DdsFile dx10Cut;
    dx10Cut.fourCC = "DX10";
    std::vector<std::uint8_t> cut = dx10Cut.bytes();
    // Ends inside the DX10 extension, which runs from byte 128 to 148.
    cut.resize(140);
    files.push_back(cut);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_FALSE(read(files[i])) << "file " << i;
}

TEST(DdsReaderTest, AbsurdPromisesCostNoLargeAllocation)
{
    // Each header promises gigabytes in a few hundred bytes of file; the reader must give up
    // when the data runs out (under the sanitizers a huge allocation would fail the test).
    DdsFile hugeMips = dxt1Chain();
    hugeMips.mipCount = 0xffffffff;
    DdsFile hugeExtent = dxt1Chain();
    // Each side is close to 2^32, so their product does not fit in 32 bits.
    hugeExtent.width = hugeExtent.height = 0xffff0000;
    DdsFile bigButFits;
    // 32000 · 32000 · 4 = 4,096,000,000 is just below 4,294,967,296, so a check for 32-bit
    // overflow alone would let it through.
    bigButFits.width = bigButFits.height = 32000;
    bigButFits.fourCC = "DX10";
    bigButFits.dx10Format = 28; // 4.1e9 bytes: fits in 32 bits, not in the file
    bigButFits.dataBytes = 100;
    for (const DdsFile& file : {hugeMips, hugeExtent, bigButFits})
        EXPECT_FALSE(read(file.bytes()));
}

} // namespace
