// The block-compressed formats BC1 to BC5 (70 to 84): 4 x 4 pixels per block.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Raster {

constexpr bool isBlockCompressed(std::uint32_t pixelFormat)
{
    return pixelFormat >= 70 && pixelFormat <= 84;
}

// Bytes per block; 0 for formats that are not block-compressed.
constexpr std::uint32_t bytesPerBlock(std::uint32_t pixelFormat)
{
    if ((pixelFormat >= 70 && pixelFormat <= 72) || (pixelFormat >= 79 && pixelFormat <= 81))
        return 8;
    if (pixelFormat >= 73 && pixelFormat <= 84)
        return 16;
    return 0;
}

} // namespace Korvel::Graphics::Raster
