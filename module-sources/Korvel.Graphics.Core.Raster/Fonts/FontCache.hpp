// Where font families (by name) and scalable faces (by file path, byte for byte) stay once
// loaded; nothing is evicted. Lock order: familiesMutex, then facesMutex, then the font
// loader registry's mutex.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontFamily.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Mutex.hpp"

#include <functional>

namespace Korvel::Graphics::Raster {

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    // Releases the families, then the faces, then the default family.
    ~FontCache();

    using FamilyInitializer = std::function<void(FontFamily&)>;

    // The family of that name; a new one is filled by initializer, which is not called for a
    // name already present.
    Core::SharedPointer<FontFamily> familyNamed(const Basl::String& name, const FamilyInitializer& initializer);
    // The face of the file, loaded on first request (the null face when no loader gives one).
    Core::SharedPointer<ScalableFontFace> faceForPath(const Basl::String& path);

    std::uint64_t familyCount();
    std::uint64_t faceCount();

private:
    friend Core::SharedPointer<FontFamily> defaultFontFamily(FontCache& cache);

    Core::Mutex familiesMutex;
    Basl::Dictionary<Basl::String, Core::SharedPointer<FontFamily>> families;
    Core::Mutex facesMutex;
    Basl::Dictionary<Basl::String, Core::SharedPointer<ScalableFontFace>> faces;
    Core::SharedPointer<FontFamily> defaultFamily;
};

// Created on the first call.
FontCache& fontCache();

// "DejaVuSans", read from fonts/dejavu/ttf/ in the resources folder (Core::resourcesDirectory).
Core::SharedPointer<FontFamily> defaultFontFamily(FontCache& cache);
Core::SharedPointer<FontFamily> defaultFontFamily();

// At-exit clean-up: the cache must not be used afterwards.
void destroyFontCache();

} // namespace Korvel::Graphics::Raster
