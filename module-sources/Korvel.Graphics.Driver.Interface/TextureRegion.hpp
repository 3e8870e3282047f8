// Parts of texture levels that reads, uploads and mappings address, in texels.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Driver {

struct TextureExtent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
};

struct TextureRegion {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    TextureExtent extent;
};

} // namespace Korvel::Graphics::Driver
