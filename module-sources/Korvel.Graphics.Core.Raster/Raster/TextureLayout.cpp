// TextureData::computeLayout: level records for every (layer, level), layer-major, packed
// without gaps. Sizes are worked out in 64 bits so that an extent read from a file cannot
// wrap around into a small, wrong layout.
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/BlockCompression.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace Korvel::Graphics::Raster {
bool TextureData::computeLayout()
{
    levelsData.clear();
    totalDataSize = 0;
    const std::uint64_t levelCount = std::uint64_t(mipLevelCount) * layerCount;
    // Past 32 levels every dimension is 1 (or the layout below overflows anyway); a larger
    // count can only come from a broken file.
    if (mipLevelCount > maximumMipLevelCount || layerCount > maximumLayerCount)
        return false;
    levelsData.reserve(std::max<std::uint64_t>(levelCount, 1));

    const std::uint32_t blockBytes = bytesPerBlock(pixelFormat);
    const std::uint64_t pixelBytes = PixelFormat(pixelFormat).bytesPerPixel();
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t total = 0;
    for (std::uint32_t layer = 0; layer < layerCount; ++layer) {
        std::uint64_t w = width, h = height, d = depth;
        for (std::uint32_t level = 0; level < mipLevelCount; ++level) {
            std::uint64_t columns, rows, pitch;
            if (blockBytes != 0) {
                columns = w == 0 ? 1 : (w + 3) / 4;
                rows = h == 0 ? 1 : (h + 3) / 4;
                pitch = blockBytes * columns;
            } else {
                columns = w;
                rows = h;
                pitch = (pixelBytes * w + 3) & ~std::uint64_t(3);
            }
            const std::uint64_t sliceSize = pitch * rows;
            const std::uint64_t dataSize = sliceSize * d;
            if (pitch > limit || sliceSize > limit || dataSize > limit || total + dataSize > limit) {
                levelsData.clear();
                return false;
            }
            levelsData.add(TextureDataLevel{std::uint32_t(w), std::uint32_t(h), std::uint32_t(d), std::uint32_t(pitch),
                std::uint32_t(columns), std::uint32_t(rows), std::uint32_t(d), std::uint32_t(sliceSize),
                std::uint32_t(total), std::uint32_t(dataSize)});
            total += dataSize;
            w = std::max<std::uint64_t>(w / 2, 1);
            h = std::max<std::uint64_t>(h / 2, 1);
            d = std::max<std::uint64_t>(d / 2, 1);
        }
    }
    totalDataSize = std::uint32_t(total);
    return true;
}

} // namespace Korvel::Graphics::Raster
