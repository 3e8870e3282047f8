// The font loader over FreeType. A file FreeType cannot open gives no face, so the registry
// falls back to its null face instead of ending the program.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontLoader.hpp"

namespace Korvel::Graphics::FreeType {

class FreeTypeFontLoader : public Raster::FontLoader {
public:
    Core::SharedPointer<Raster::ScalableFontFace> loadFace(const Basl::String& path) override;
};

// The module's loader object, registered by the module initialiser.
FreeTypeFontLoader& freeTypeFontLoader();

// At-exit clean-up: takes the loader out of the registry.
void unregisterFreeTypeLoader();

} // namespace Korvel::Graphics::FreeType
