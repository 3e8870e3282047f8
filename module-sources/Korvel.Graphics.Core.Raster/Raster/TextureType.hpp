// The kinds of texture, numbered as the rendering device numbers them; texture data and
// texture descriptions share them.
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Raster {

enum class TextureType : std::uint8_t {
    Buffer = 1,
    OneDimensional = 2,
    TwoDimensional = 3,
    Cube = 4,
    ThreeDimensional = 5,
};

} // namespace Korvel::Graphics::Raster
