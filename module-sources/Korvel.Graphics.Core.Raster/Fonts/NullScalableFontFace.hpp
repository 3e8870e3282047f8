// The scalable face used when no loader gives one: the empty face at every size.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/ScalableFontFace.hpp"

namespace Korvel::Graphics::Raster {

class NullScalableFontFace : public ScalableFontFace {
    KORVEL_CLASS(NullScalableFontFace, ScalableFontFace)

public:
    void initialize() override;
    Core::SharedPointer<FontFace> faceForSize(std::uint32_t pixelSize) override;

private:
    Core::SharedPointer<FontFace> emptyFace;
};

} // namespace Korvel::Graphics::Raster
