// The process-wide list of font loaders, asked in registration order, and the null face that
// stands in when none of them gives a face.
#pragma once

#include "Korvel.Graphics.Core.Raster/Fonts/FontLoader.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/NullScalableFontFace.hpp"

#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Registry.hpp"

#include <atomic>

namespace Korvel::Graphics::Raster {

class FontLoaderRegistry : public Core::Registry<FontLoaderRegistry, FontLoader*> {
public:
    // The first face a loader gives, or null. A loader's error goes on to the caller.
    Core::SharedPointer<ScalableFontFace> loadFace(const Basl::String& path);
    // The first path that gives the null face here is named on standard error.
    Core::SharedPointer<ScalableFontFace> loadFaceOrDefault(const Basl::String& path);
    // Made on first need under a lock, then kept until the registry goes.
    Core::SharedPointer<NullScalableFontFace> defaultFace();

private:
    Core::Mutex defaultFaceLock_;
    Core::SharedPointer<NullScalableFontFace> defaultFace_;
    std::atomic<bool> reportedUnloadableFace_ = false;
};

} // namespace Korvel::Graphics::Raster
