// The four scalable faces of one family. Whoever asks for a new family fills them.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/ScalableFontFace.hpp"

#include "Korvel.Core/Object.hpp"

namespace Korvel::Graphics::Raster {

struct FontFamily : Core::Object {
    KORVEL_ROOT_CLASS(FontFamily)

public:
    FontFamily() = default;
    FontFamily(const FontFamily&) = delete;
    FontFamily& operator=(const FontFamily&) = delete;
    // Released in field order, not in the reverse order of member destruction.
    ~FontFamily() override
    {
        regular.reset();
        bold.reset();
        oblique.reset();
        boldOblique.reset();
    }

    Core::SharedPointer<ScalableFontFace> regular;
    Core::SharedPointer<ScalableFontFace> bold;
    Core::SharedPointer<ScalableFontFace> oblique;
    Core::SharedPointer<ScalableFontFace> boldOblique;
};

} // namespace Korvel::Graphics::Raster
