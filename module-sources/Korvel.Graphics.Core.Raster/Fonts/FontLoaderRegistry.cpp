#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"

#include <utility>

namespace Korvel::Graphics::Raster {
namespace {

constinit Core::OnceFlag registryOnce;
FontLoaderRegistry* theRegistry = nullptr;

} // namespace

FontLoaderRegistry& fontLoaderRegistry()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new FontLoaderRegistry(); });
    return *theRegistry;
}

void destroyFontLoaderRegistry()
{
    delete std::exchange(theRegistry, nullptr);
}

void FontLoaderRegistry::add(FontLoader* loader)
{
    Core::MutexLock guard(mutex);
    loaders.add(loader);
}

void FontLoaderRegistry::remove(FontLoader* loader)
{
    Core::MutexLock guard(mutex);
    loaders.remove(loader);
}

Core::SharedPointer<ScalableFontFace> FontLoaderRegistry::loadFace(const Basl::String& path)
{
    Core::MutexLock guard(mutex);
    for (FontLoader* loader : loaders) {
        Core::SharedPointer<ScalableFontFace> face = loader->loadFace(path);
        if (face)
            return face;
    }
    return {};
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
    // Under the mutex: two first callers on two threads must not make two faces.
    Core::MutexLock guard(mutex);
    if (!defaultFace_)
        defaultFace_ = Core::makeSharedObject<NullScalableFontFace>();
    return defaultFace_;
}

std::uint64_t FontLoaderRegistry::loaderCount()
{
    Core::MutexLock guard(mutex);
    return loaders.size();
}

} // namespace Korvel::Graphics::Raster
