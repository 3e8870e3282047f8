/*
 * Loads families and faces once and hands out shared references to them. A lookup locks the mutex
 * of its dictionary and, on a miss, makes the entry while still holding it, so two threads do not
 * load the same entry twice. The default family takes the same path: familyNamed calls
 * fillDefaultFamily, which asks faceForPath for four files.
 */
#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/OnceFlag.hpp"

#include <string_view>
#include <utility>

namespace Korvel::Graphics::Raster {
namespace {

constinit Core::OnceFlag cacheOnce;
FontCache* theCache = nullptr;

void fillDefaultFamily(FontCache& cache, FontFamily& family)
{
    constexpr std::string_view folder = "fonts/dejavu/ttf";
    const Core::FileReference fonts = Core::resourcesDirectory().resolvePath(folder.data(), folder.size());
    auto face = [&](std::string_view name) {
        return cache.faceForPath(fonts.resolvePath(name.data(), name.size()).path());
    };
    family.regular = face("DejaVuSans.ttf");
    family.bold = face("DejaVuSans-Bold.ttf");
    family.oblique = face("DejaVuSans-Oblique.ttf");
    family.boldOblique = face("DejaVuSans-BoldOblique.ttf");
}

} // namespace

FontCache& fontCache()
{
    Core::onceInitialize(cacheOnce, [] { theCache = new FontCache(); });
    return *theCache;
}

void destroyFontCache()
{
    // The pointer is null before the destructor runs, so a second call deletes nothing. cacheOnce
    // stays used, so fontCache would not make a new cache.
    delete std::exchange(theCache, nullptr);
}

FontCache::~FontCache()
{
    families.finalize();
    faces.finalize();
    defaultFamily.reset();
}

Core::SharedPointer<FontFamily> FontCache::familyNamed(const Basl::String& name, const FamilyInitializer& initializer)
{
    Core::MutexLock guard(familiesMutex);
    // initializer runs with familiesMutex held and may call faceForPath, which then takes
    // facesMutex. Asking for a family while holding facesMutex would reverse that order and could
    // deadlock.
    return families.atIfAbsentPut(name, [&] {
        Core::SharedPointer<FontFamily> family = Core::makeSharedObject<FontFamily>();
        initializer(*family);
        return family;
    });
}

Core::SharedPointer<ScalableFontFace> FontCache::faceForPath(const Basl::String& path)
{
    Core::MutexLock guard(facesMutex);
    return faces.atIfAbsentPut(path, [&] { return FontLoaderRegistry::instance().loadFaceOrDefault(path); });
}

std::uint64_t FontCache::familyCount()
{
    Core::MutexLock guard(familiesMutex);
    return families.count();
}

std::uint64_t FontCache::faceCount()
{
    Core::MutexLock guard(facesMutex);
    return faces.count();
}

Core::SharedPointer<FontFamily> defaultFontFamily(FontCache& cache)
{
    // Under the families mutex (the first lock of the order), so a first call on two threads
    // stores one family.
    Core::MutexLock guard(cache.familiesMutex);
    // familyNamed locks familiesMutex again on this thread, so the mutex has to be re-entrant.
    if (!cache.defaultFamily)
        cache.defaultFamily = cache.familyNamed(Basl::String::fromCString("DejaVuSans"),
            [&cache](FontFamily& family) { fillDefaultFamily(cache, family); });
    return cache.defaultFamily;
}

Core::SharedPointer<FontFamily> defaultFontFamily()
{
    return defaultFontFamily(fontCache());
}

} // namespace Korvel::Graphics::Raster
