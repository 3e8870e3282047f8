// Where one mip level of one layer lies in a TextureData's data, and how its rows run.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Raster {

struct TextureDataLevel {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    std::uint32_t pitch = 0;     // bytes per row of pixels, or of 4 x 4 blocks
    std::uint32_t columns = 0;   // pixels, or blocks, per row
    std::uint32_t rows = 0;      // pixel rows, or block rows
    std::uint32_t slices = 0;    // equal to depth
    std::uint32_t sliceSize = 0; // pitch * rows
    std::uint32_t offset = 0;    // from the start of the data
    std::uint32_t dataSize = 0;  // sliceSize * slices

    friend constexpr bool operator==(const TextureDataLevel&, const TextureDataLevel&) = default;
};

} // namespace Korvel::Graphics::Raster
