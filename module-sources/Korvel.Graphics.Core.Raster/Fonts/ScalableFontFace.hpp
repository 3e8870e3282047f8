// A typeface from one font file at no particular size.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

class ScalableFontFace : public Core::Shareable {
    KORVEL_CLASS(ScalableFontFace, Core::Shareable)

public:
    virtual Core::SharedPointer<FontFace> faceForSize(std::uint32_t pixelSize) = 0;
};

} // namespace Korvel::Graphics::Raster
