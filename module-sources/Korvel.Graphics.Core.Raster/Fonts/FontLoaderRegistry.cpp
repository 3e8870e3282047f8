#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"

namespace Korvel::Graphics::Raster {

Core::SharedPointer<ScalableFontFace> FontLoaderRegistry::loadFace(const Basl::String& path)
{
    Core::SharedPointer<ScalableFontFace> face;
    findFirst([&](FontLoader* loader) {
        face = loader->loadFace(path);
        return bool(face);
    });
    return face;
}

Core::SharedPointer<ScalableFontFace> FontLoaderRegistry::loadFaceOrDefault(const Basl::String& path)
{
    Core::SharedPointer<ScalableFontFace> face = loadFace(path);
    if (face)
        return face;
    // The null face draws no text and raises nothing; the first one says why, once.
    if (!reportedUnloadableFace_.exchange(true))
        writeDiagnosticLine(Core::standardErrorStream(),
            {"Font file could not be loaded, its text is not drawn: ", std::string_view(path.data(), path.size())});
    return defaultFace();
}

Core::SharedPointer<NullScalableFontFace> FontLoaderRegistry::defaultFace()
{
    // Under the lock: two first callers on two threads must not make two faces.
    Core::MutexLock guard(defaultFaceLock_);
    if (!defaultFace_)
        defaultFace_ = Core::makeSharedObject<NullScalableFontFace>();
    return defaultFace_;
}

} // namespace Korvel::Graphics::Raster
