// Mip chain generation on the CPU: each level is filtered from the level just written.
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/BlockCompression.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/MipmapFilters.hpp"

#include "Korvel.Core/Raise.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Korvel::Graphics::Raster {
namespace {

// The source columns (or rows) behind one target column: two of them, or all three at the
// end of an odd-sized level so that its last column is averaged in rather than dropped.
struct Taps {
    // Index of the first source column or row; the others follow it directly.
    std::uint32_t first;
    std::uint32_t count;
};

// Maps a target index to its source range. A source of 5 and a target of 2 give columns 0 and 1
// for index 0, and 2, 3 and 4 for index 1.
Taps tapsFor(std::uint32_t sourceSize, std::uint32_t targetSize, std::uint32_t index)
{
    // Must come before the odd-size test: 1 is odd too, and would get three taps where only one
    // column exists.
    if (sourceSize <= 1)
        return {0, 1};
    if (sourceSize % 2 == 1 && index + 1 == targetSize)
        return {2 * index, 3};
    return {2 * index, 2};
}

// Writes one level from the next larger one. For each target pixel it gathers pointers to the
// source pixels behind it, row by row, and lets the filter combine them. Row padding in the target
// is not written.
void filterLevel(const TextureDataLevel& source, const std::uint8_t* sourceBytes, const TextureDataLevel& target,
    std::uint8_t* targetBytes, std::uint32_t bytesPerPixel, MipmapFilter filter)
{
    // Three rows by three columns is the largest case, met at the corner where both source sizes
    // are odd.
    const std::uint8_t* samples[9];
    for (std::uint32_t slice = 0; slice < target.depth; ++slice) {
        const std::uint8_t* sourceSlice = sourceBytes + std::size_t(slice) * source.sliceSize;
        std::uint8_t* targetSlice = targetBytes + std::size_t(slice) * target.sliceSize;
        for (std::uint32_t y = 0; y < target.height; ++y) {
            const Taps rows = tapsFor(source.height, target.height, y);
            std::uint8_t* destination = targetSlice + std::size_t(y) * target.pitch;
            for (std::uint32_t x = 0; x < target.width; ++x, destination += bytesPerPixel) {
                const Taps columns = tapsFor(source.width, target.width, x);
                // Ends as the product of both tap counts: 4 in the usual case, 2 when one source
                // dimension has shrunk to 1, and 6 or 9 at odd edges.
                std::uint32_t count = 0;
                for (std::uint32_t row = rows.first; row < rows.first + rows.count; ++row)
                    for (std::uint32_t column = columns.first; column < columns.first + columns.count; ++column)
                        samples[count++] =
                            sourceSlice + std::size_t(row) * source.pitch + std::size_t(column) * bytesPerPixel;
                filter(destination, samples, count);
            }
        }
    }
}

// Shared by the three public generators, which differ in the format used to look up the filter and
// in the kind of filter. The result is a new texture; the source is left as it is.
Core::SharedPointer<TextureData> generateMipmaps(
    const TextureData& texture, std::uint32_t filterFormat, MipmapKind kind)
{
    const MipmapFilter filter = mipmapFilterFor(filterFormat, kind);
    const std::uint32_t bytesPerPixel = PixelFormat(texture.pixelFormat).bytesPerPixel();
    // The filter is looked up by filterFormat but steps through pixels of the texture's own
    // format, so both must have the same pixel size. Block formats have no single pixels to
    // address, and a zero extent leaves nothing to average.
    if (!filter || bytesPerPixel != PixelFormat(filterFormat).bytesPerPixel() ||
        isBlockCompressed(texture.pixelFormat) || texture.width == 0 || texture.height == 0 || texture.depth == 0 ||
        texture.layerCount == 0 || texture.data.size() < texture.totalDataSize)
        return {};
    // Halving goes on until the largest dimension is 1: an extent of 5 by 3 has bit width 3, for
    // widths 5, 2 and 1.
    const std::uint32_t levelCount =
        std::uint32_t(std::bit_width(std::max({texture.width, texture.height, texture.depth})));
    // The chain is already complete. A partial one is rebuilt from level 0, and its smaller levels
    // are not reused.
    if (texture.mipLevelCount >= levelCount)
        return {};

    auto result = TextureData::create();
    TextureData& chain = *result;
    chain.type = texture.type;
    chain.pixelFormat = texture.pixelFormat;
    chain.srgbPixelFormat = texture.srgbPixelFormat;
    chain.width = texture.width;
    chain.height = texture.height;
    chain.depth = texture.depth;
    chain.mipLevelCount = levelCount;
    chain.layerCount = texture.layerCount;
    chain.reserved = texture.reserved;
    chain.swizzle = texture.swizzle;
    if (!chain.computeLayout())
        return {};
    chain.data = ByteBlock::zeroed(chain.totalDataSize);
    if (!chain.data.holds(chain.totalDataSize))
        return {};

    for (std::uint32_t layer = 0; layer < texture.layerCount; ++layer) {
        const TextureDataLevel& sourceBase = texture.level(layer, 0);
        const TextureDataLevel& targetBase = chain.level(layer, 0);
        // Guards the copy below: both sizes come from the same format and extent, so they differ
        // only if the source's records no longer match its fields.
        if (sourceBase.dataSize != targetBase.dataSize)
            Core::raiseAssertionFailure("Assertion sourceBaseLevel dataSize = destBaseLevel dataSize FAILED in "
                                        "Korvel.Graphics.Core.Raster\\Raster\\TextureData:200:30");
        std::memcpy(
            chain.data.data() + targetBase.offset, texture.data.data() + sourceBase.offset, sourceBase.dataSize);
        // Levels must be made in descending size, since each reads the one finished just before
        // it.
        for (std::uint32_t mipLevel = 1; mipLevel < levelCount; ++mipLevel) {
            const TextureDataLevel& larger = chain.level(layer, mipLevel - 1);
            const TextureDataLevel& smaller = chain.level(layer, mipLevel);
            filterLevel(larger, chain.data.data() + larger.offset, smaller, chain.data.data() + smaller.offset,
                bytesPerPixel, filter);
        }
    }
    return result;
}

} // namespace

Core::SharedPointer<TextureData> TextureData::generateMipmapsLinear() const
{
    return generateMipmaps(*this, pixelFormat, MipmapKind::linear);
}

Core::SharedPointer<TextureData> TextureData::generateMipmapsSrgb() const
{
    // Only the filter lookup uses the sRGB format; the chain keeps both formats of the source.
    return generateMipmaps(*this, srgbPixelFormat, MipmapKind::srgb);
}

Core::SharedPointer<TextureData> TextureData::generateNormalMapMipmaps() const
{
    return generateMipmaps(*this, pixelFormat, MipmapKind::normalMap);
}

} // namespace Korvel::Graphics::Raster
