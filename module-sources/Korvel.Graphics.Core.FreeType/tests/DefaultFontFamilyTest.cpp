// The default family through the registered FreeType loader, with all four files and with
// the bold file missing.
#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontCache.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontLoaderRegistry.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using Korvel::Core::isKindOf;
using Korvel::Core::SharedPointer;
using Korvel::Graphics::FreeType::FreeTypeFontFace;
using Korvel::Graphics::Raster::FontCache;
using Korvel::Graphics::Raster::FontFamily;
using Korvel::Graphics::Raster::NullScalableFontFace;
using Korvel::Graphics::Raster::ScalableFontFace;

// An empty pointer gives false, so a face that is absent altogether also fails the expectation.
bool isFreeType(const SharedPointer<ScalableFontFace>& face)
{
    return face && isKindOf(*face, FreeTypeFontFace::staticTypeDescriptor());
}

// The null face is a real object, not an empty pointer; the first test keeps the two apart.
bool isNull(const SharedPointer<ScalableFontFace>& face)
{
    return face && isKindOf(*face, NullScalableFontFace::staticTypeDescriptor());
}

// Uses a cache of its own, so the face count is not affected by what other tests loaded.
TEST(DefaultFontFamilyTest, FourFreeTypeFacesLoadedOnce)
{
    EXPECT_GE(Korvel::Graphics::Raster::FontLoaderRegistry::instance().size(), 1u);
    FontCache cache;
    SharedPointer<FontFamily> family = defaultFontFamily(cache);
    // A second request must return the same family and leave the count at four faces, one for each
    // style.
    EXPECT_EQ(defaultFontFamily(cache), family);
    EXPECT_EQ(cache.faceCount(), 4u);
    for (const auto* face : {&family->regular, &family->bold, &family->oblique, &family->boldOblique})
        EXPECT_TRUE(isFreeType(*face));
    // Guards against one file being loaded for both styles.
    EXPECT_NE(family->regular, family->bold);
    // Bold glyphs are wider than regular ones.
    auto regular = family->regular->faceForSize(20);
    auto bold = family->bold->faceForSize(20);
    EXPECT_GT(bold->advance('m').x, regular->advance('m').x);
}

// The family without an argument and the one from the process-wide cache must be the same object.
TEST(DefaultFontFamilyTest, ProcessWideFamilyStaysUntilExit)
{
    // Released at exit by the font cache's clean-up, after the FreeType module's own.
    SharedPointer<FontFamily> family = Korvel::Graphics::Raster::defaultFontFamily();
    EXPECT_EQ(Korvel::Graphics::Raster::defaultFontFamily(Korvel::Graphics::Raster::fontCache()), family);
    EXPECT_TRUE(isFreeType(family->boldOblique));
    // A rendered glyph with rows shows that the face works and is not merely of the right type.
    EXPECT_GT(family->regular->faceForSize(12)->glyphForCharacter('g')->getForm()->extent.y, 0);
}

// Runs in a folder whose resources hold every default font file but the bold one.
class MissingBoldTest : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path fonts = fs::current_path() / "resources/fonts/dejavu/ttf";
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("korvel-missing-bold-" + std::to_string(getpid()));
        const fs::path target = folder / "resources/fonts/dejavu/ttf";
        fs::create_directories(target);
        // canonical gives absolute targets, so the links still resolve once the working directory
        // has changed.
        for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"})
            fs::create_symlink(fs::canonical(fonts / name), target / name);
        // Must be read before the switch, as TearDown returns to it.
        previous = fs::current_path();
        fs::current_path(folder);
    }

    void TearDown() override
    {
        // Leaves the folder before deleting it; remove_all deletes the links and not the fonts
        // they point to.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path previous;
};

// One missing file must cost only its own style, and the family must still be cached as a whole.
TEST_F(MissingBoldTest, MissingFileGivesTheNullFaceAndTheFamilyKeepsTheOthers)
{
    FontCache cache;
    SharedPointer<FontFamily> family = defaultFontFamily(cache);
    ASSERT_TRUE(family);
    EXPECT_TRUE(isFreeType(family->regular));
    EXPECT_TRUE(isNull(family->bold));
    EXPECT_TRUE(isFreeType(family->oblique));
    EXPECT_TRUE(isFreeType(family->boldOblique));
    // The family with a null face is kept like any other, so asking again neither builds a new one
    // nor adds to the count.
    EXPECT_EQ(defaultFontFamily(cache), family);
    EXPECT_EQ(cache.familyCount(), 1u);

    auto bold = family->bold->faceForSize(12);
    // The null face can still be sized and measured; its text has empty bounds, so callers need no
    // special case.
    EXPECT_EQ(bold->boundsOfString(Basl::String::fromCString("Bold")), Korvel::Graphics::Math::Rectangle{});
    auto regular = family->regular->faceForSize(12);
    EXPECT_GT(regular->extentOfString(Basl::String::fromCString("Regular")).x, 20.0f);
}

} // namespace
