// Opens font files of the kinds one component understands. Loaders are static objects of
// their modules; the registry refers to them without owning them.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/ScalableFontFace.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"

namespace Korvel::Graphics::Raster {

class FontLoader {
public:
    virtual ~FontLoader() = default;

    virtual void initialize() { }
    virtual void finalize() { }
    // Null when this loader cannot give a face for the file.
    virtual Core::SharedPointer<ScalableFontFace> loadFace(const Basl::String& path) = 0;

protected:
    FontLoader() = default;
    FontLoader(const FontLoader&) = default;
    FontLoader& operator=(const FontLoader&) = default;
};

} // namespace Korvel::Graphics::Raster
