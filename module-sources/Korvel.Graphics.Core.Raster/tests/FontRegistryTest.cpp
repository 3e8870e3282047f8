// The font loader registry and the font cache, with loaders that answer from a table.
#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvel::Core::makeSharedObject;
using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::FontCache;
using Korvel::Graphics::Raster::FontFace;
using Korvel::Graphics::Raster::FontFamily;
using Korvel::Graphics::Raster::FontLoader;
using Korvel::Graphics::Raster::FontLoaderRegistry;
using Korvel::Graphics::Raster::NullScalableFontFace;
using Korvel::Graphics::Raster::ScalableFontFace;

// Stands in for a loaded font. The tests look at whether a pointer came back, so an empty answer
// for every size is enough.
class SizedOnlyFace : public ScalableFontFace {
    KORVEL_CLASS(SizedOnlyFace, ScalableFontFace)

public:
    SharedPointer<FontFace> faceForSize(std::uint32_t) override { return {}; }
};

// Gives a face for paths that end in its suffix and records every path it was asked.
class SuffixLoader : public FontLoader {
public:
    explicit SuffixLoader(std::string suffix) : suffix(std::move(suffix)) { }

    SharedPointer<ScalableFontFace> loadFace(const Basl::String& path) override
    {
        std::string text(path.data(), path.size());
        // Recorded before the suffix is tested, so refused paths are in the list too. The tests
        // read it to learn whether a loader was reached at all.
        asked.push_back(text);
        // The length test has to come first. For the path "a" and the suffix ".ttf" the unsigned 1
        // - 4 would wrap to a huge position, and compare would throw std::out_of_range.
        if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
            return {};
        return makeSharedObject<SizedOnlyFace>();
    }

    std::string suffix;
    std::vector<std::string> asked;
};

Basl::String text(const char* s)
{
    return Basl::String::fromCString(s);
}

TEST(FontLoaderRegistryTest, AsksLoadersInOrderAndFallsBackToOneNullFace)
{
    FontLoaderRegistry registry;
    SuffixLoader ttf(".ttf"), otf(".otf");
    // The registry is handed plain addresses; the loaders stay on the test's stack, so their lists
    // can be read after the lookups.
    registry.add(&ttf);
    registry.add(&otf);

    // ttf comes first and refuses, then otf accepts, so both lists hold this path.
    EXPECT_TRUE(registry.loadFace(text("a.otf")));
    EXPECT_EQ(ttf.asked, std::vector<std::string>{"a.otf"});
    EXPECT_EQ(otf.asked, std::vector<std::string>{"a.otf"});
    EXPECT_TRUE(registry.loadFace(text("b.ttf")));
    EXPECT_EQ(otf.asked.size(), 1u) << "the first face found ends the search";

    // With no match loadFace gives an empty pointer, while loadFaceOrDefault puts the registry's
    // default face in its place.
    EXPECT_FALSE(registry.loadFace(text("c.pcf")));
    SharedPointer<ScalableFontFace> fallback = registry.loadFaceOrDefault(text("c.pcf"));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback, registry.defaultFace());
    // Pointers are compared: a second unknown path must share the same object, not get an equal
    // new one.
    EXPECT_EQ(registry.loadFaceOrDefault(text("d.pcf")), fallback);
    // The null face answers one empty face at every size.
    SharedPointer<FontFace> empty = fallback->faceForSize(12);
    ASSERT_TRUE(empty);
    EXPECT_EQ(fallback->faceForSize(40), empty);
    EXPECT_EQ(empty->height, 0.0f);
}

TEST(FontLoaderRegistryTest, TheFirstFaceThatFallsBackIsNamedOnStandardError)
{
    FontLoaderRegistry registry;
    SuffixLoader ttf(".ttf");
    registry.add(&ttf);
    // Capturing starts before the first lookup, so a message written too early would be caught as
    // well.
    CapturedStandardError error;
    registry.loadFaceOrDefault(text("fonts/found.ttf"));
    registry.loadFace(text("fonts/asked.pcf"));
    EXPECT_EQ(error.text(), "") << "a face that loads, or a plain question, says nothing";
    // Two lookups fall back but one message is expected, and it names the first path. The quiet
    // lookups above must not have used that message up.
    registry.loadFaceOrDefault(text("fonts/missing.pcf"));
    registry.loadFaceOrDefault(text("fonts/other.pcf"));
    EXPECT_EQ(error.text(), "Font file could not be loaded, its text is not drawn: fonts/missing.pcf\r\n");
}

TEST(FontLoaderRegistryTest, RemoveTakesTheFirstEntryAndRaisesForUnknownLoaders)
{
    FontLoaderRegistry registry;
    SuffixLoader a(".a"), b(".b");
    registry.add(&a);
    registry.add(&b);
    // The list is now a, b, a. Removing a takes the front entry and leaves b, a, hence the size of
    // 2 below.
    registry.add(&a);
    registry.remove(&a);
    EXPECT_EQ(registry.size(), 2u);
    registry.loadFace(text("x.b"));
    EXPECT_TRUE(a.asked.empty()) << "b is first now, and it gives the face";

    // This loader was never added, so remove has nothing to find and must throw instead of
    // returning quietly.
    SuffixLoader stranger(".c");
    try {
        registry.remove(&stranger);
        FAIL() << "no error";
    } catch (const Korvel::Core::Error& error) {
        // The text is built from pointer and length, so the check does not depend on a terminating
        // zero.
        EXPECT_EQ(std::string(error.message(), error.messageLength()), "Failed to find element in Vector");
    }
    // The mutex was left on the way out: the registry still works.
    registry.remove(&b);
    // The second entry for a is still there from the double add, so this removal succeeds and
    // empties the list.
    registry.remove(&a);
    EXPECT_EQ(registry.size(), 0u);
}

TEST(FontCacheTest, FamiliesAreMadeOnceAndFacesAreCachedByExactPath)
{
    // No loader is registered in this program, so every path gets the null face.
    FontCache cache;
    int initializerCalls = 0;
    // The initializer calls back into the cache that is running it, so familyNamed has to allow
    // faceForPath during that call. A lock held there that cannot be taken again by the same
    // thread would hang this test.
    auto initializer = [&](FontFamily& family) {
        ++initializerCalls;
        family.regular = cache.faceForPath(text("fonts/x.ttf"));
        // A file system would take both spellings for one file, but the cache keys on the text, so
        // this adds a second face.
        family.bold = cache.faceForPath(text("fonts//x.ttf"));
    };
    SharedPointer<FontFamily> first = cache.familyNamed(text("X"), initializer);
    // This initializer would raise the same counter, so a count of 1 proves that a known name runs
    // no initializer, not even a different one.
    SharedPointer<FontFamily> again = cache.familyNamed(text("X"), [&](FontFamily&) { ++initializerCalls; });
    EXPECT_EQ(first, again);
    EXPECT_EQ(initializerCalls, 1);
    EXPECT_EQ(cache.familyCount(), 1u);
    EXPECT_EQ(cache.faceCount(), 2u) << "paths are compared byte for byte";
    EXPECT_TRUE(Korvel::Core::isKindOf(*first->regular, NullScalableFontFace::staticTypeDescriptor()));
    // The initializer set regular and bold; a member it leaves alone stays empty and is not filled
    // with the null face.
    EXPECT_FALSE(first->oblique);
}

TEST(FontCacheTest, DefaultFamilyIsMadeOnceFromFourPaths)
{
    FontCache cache;
    SharedPointer<FontFamily> family = Korvel::Graphics::Raster::defaultFontFamily(cache);
    // Asking twice must give the same pointer. The counts below come after both calls, so they
    // also show that the second one added nothing.
    EXPECT_EQ(Korvel::Graphics::Raster::defaultFontFamily(cache), family);
    EXPECT_EQ(cache.faceCount(), 4u);
    EXPECT_EQ(cache.familyCount(), 1u);
    // Addresses are listed so that the loop looks at the family's own members without copying the
    // shared pointers.
    for (const auto* face : {&family->regular, &family->bold, &family->oblique, &family->boldOblique})
        EXPECT_TRUE(*face);
}

} // namespace
