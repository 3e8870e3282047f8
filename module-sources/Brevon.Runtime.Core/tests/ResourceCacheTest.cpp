// The resource cache on the software device: its default textures, how names become files and
// files become textures.
#include "Brevon.Runtime.Core/testing/SoftEngineFixture.hpp"
#include "Brevon.Runtime.Core/testing/TestTextureFiles.hpp"

#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"

#include <gmock/gmock.h>

namespace Brevon::Runtime::Testing {
namespace {

using Rgba8 = std::array<std::uint8_t, 4>;
using KorvelTest::TemporaryFolder;

// Reads one whole layer into tightly packed rows and picks four bytes, so it fits only formats
// with four bytes per pixel, and x and y must lie inside the texture. In a texture 64 pixels wide,
// pixel (16, 16) starts at byte (16 * 64 + 16) * 4 = 4160.
Rgba8 pixelAt(const Driver::TextureImage& image, std::uint32_t x, std::uint32_t y, std::uint32_t layer = 0)
{
    const Driver::TextureDescription description = image.texture()->getDescription();
    std::vector<std::uint8_t> pixels(std::size_t(description.width) * description.height * 4);
    image.texture()->readTextureData(0, layer, description.width * 4, pixels.size(), pixels.data());
    const std::size_t at = (std::size_t(y) * description.width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// The file need not exist; the tests also pass names without an extension and names that lead
// nowhere.
Core::FileReference named(const std::string& path)
{
    return Core::FileReference::make(*Core::nativeFileSystem(), path.data(), path.size());
}

using ResourceCacheTest = SoftEngineFixture;

TEST_F(ResourceCacheTest, DefaultTexturesHoldTheirPixels)
{
    struct Case {
        const char* name;
        const Core::SharedPointer<Driver::TextureImage>& texture;
        std::uint32_t x, y;
        Rgba8 expected;
    };
    // The checker rows fit squares of 16 pixels that are black where x / 16 + y / 16 is even: (16,
    // 0) gives 1 and is white, (16, 16) gives 2 and is black, (63, 63) gives 3 + 3 = 6 and is
    // black.
    const Case cases[] = {
        {"white", cache().whiteTexture(), 0, 0, {255, 255, 255, 255}},
        {"black", cache().blackTexture(), 0, 0, {0, 0, 0, 255}},
        {"transparent", cache().transparentTexture(), 0, 0, {0, 0, 0, 0}},
        {"flat normal", cache().flatNormalTexture(), 0, 0, {128, 128, 255, 0}},
        {"checker top left", cache().checkerTexture(), 0, 0, {0, 0, 0, 255}},
        {"checker second square", cache().checkerTexture(), 16, 0, {255, 255, 255, 255}},
        {"checker diagonal", cache().checkerTexture(), 16, 16, {0, 0, 0, 255}},
        {"checker last pixel", cache().checkerTexture(), 63, 63, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // The pointer is dereferenced on the next line, so an empty one must end the test.
        ASSERT_TRUE(c.texture) << c.name;
        EXPECT_EQ(pixelAt(*c.texture, c.x, c.y), c.expected) << c.name;
    }
    EXPECT_EQ(cache().checkerTexture()->texture()->getDescription().format, Raster::PixelFormat::R8G8B8A8_UNORM_SRGB);
    // The material shares the cache's own checker texture instead of holding a copy, and the
    // default material has no texture at all.
    EXPECT_EQ(cache().checkerMaterial()->baseColorTexture, cache().checkerTexture());
    EXPECT_FALSE(cache().defaultMaterial()->baseColorTexture);
}

TEST_F(ResourceCacheTest, CubeDefaultsFillAllSixFaces)
{
    // The faces of a cube are read as layers 0 to 5.
    for (std::uint32_t face = 0; face < 6; ++face) {
        EXPECT_EQ(pixelAt(*cache().getBlackCubeTexture(), 0, 0, face), (Rgba8{0, 0, 0, 255})) << face;
        EXPECT_EQ(pixelAt(*cache().whiteCubeTexture(), 0, 0, face), (Rgba8{255, 255, 255, 255})) << face;
    }
    EXPECT_EQ(cache().getBlackCubeTexture()->texture()->getDescription().type, Driver::TextureType::Cube);
}

TEST_F(ResourceCacheTest, NamesAreTriedAsTheyAreThenWithEachExtensionThenInTheFoldersNewestFirst)
{
    TemporaryFolder folder;
    const std::string here = folder.file("here");
    std::filesystem::create_directories(folder.file("older"));
    std::filesystem::create_directories(folder.file("newer"));
    // Added in this order so that "newer" has to be searched before "older".
    cache().addSearchFolder(named(folder.file("older")));
    cache().addSearchFolder(named(folder.file("newer")));
    // Asks the cache afresh on each call. The expectations rely on this, since the same name must
    // give another answer once a better match has been written.
    const auto resolved = [&](const std::string& name) {
        return std::string(cache().resolveTextureFile(named(name)).path().view());
    };

    // The files appear from the least to the most preferred, so each new one has to displace the
    // answer before it: .dds goes before .png, and the exact name before both.
    KorvelTest::writeFile(here + ".png", "");
    EXPECT_EQ(resolved(here), here + ".png");
    KorvelTest::writeFile(here + ".dds", "");
    EXPECT_EQ(resolved(here), here + ".dds");
    KorvelTest::writeFile(here, "");
    EXPECT_EQ(resolved(here), here);

    // A relative name not beside the working directory: the folders, the one added last first.
    const std::string name = "engine-test-asset-" + folder.path().filename().string();
    // The name contains that of the temporary folder, which makes a chance match in the working
    // directory unlikely.
    KorvelTest::writeFile(folder.file("older/" + name + ".jpg"), "");
    EXPECT_EQ(resolved(name), folder.file("older/" + name + ".jpg"));
    // The older folder still holds its .jpg, so this answer shows that the folder added last is
    // preferred.
    KorvelTest::writeFile(folder.file("newer/" + name + ".tga"), "");
    EXPECT_EQ(resolved(name), folder.file("newer/" + name + ".tga"));
    // A name found nowhere comes back unchanged instead of raising an error; the failure shows
    // only when the file is loaded.
    EXPECT_EQ(resolved(name + "-missing"), name + "-missing");
}

TEST_F(ResourceCacheTest, TheAssetFolderLiesInTheResourcesFolder)
{
    // The element is read on the next line, so the count must hold first. This folder is there
    // before a test adds its own.
    ASSERT_EQ(cache().searchFolders().size(), 1u);
    EXPECT_EQ(cache().searchFolders()[0].path().view(), "resources/brevon-assets");
}

TEST_F(ResourceCacheTest, LoadsMakeNewTexturesAndFailuresGiveTheRolesDefault)
{
    TemporaryFolder folder;
    writeSolidDds(folder.file("red.dds"), 2, 2, {255, 0, 0, 255});
    // The last argument makes this a cube file, loaded below through loadCubeTexture.
    writeSolidDds(folder.file("sky.dds"), 1, 1, {0, 0, 255, 255}, true);
    KorvelTest::writeFile(folder.file("broken.dds"), "DDS but not really");

    // The name has no extension, so loading goes through the same search as resolveTextureFile and
    // finds red.dds.
    const auto first = cache().loadColorTexture(named(folder.file("red")));
    const auto second = cache().loadColorTexture(named(folder.file("red")));
    ASSERT_TRUE(first && second);
    // Loads are not shared: the same name gives a new image and a new texture each time, so a
    // caller who wants one texture must keep the pointer.
    EXPECT_NE(first, second);
    EXPECT_NE(first->texture(), second->texture());
    EXPECT_EQ(pixelAt(*first, 1, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(first->texture()->getDescription().format, Raster::PixelFormat::R8G8B8A8_UNORM_SRGB);
    // The role decides the format, not the file: red.dds is sRGB when loaded as color and linear
    // when loaded as a normal map.
    EXPECT_EQ(cache().loadNormalTexture(named(folder.file("red")))->texture()->getDescription().format,
        Raster::PixelFormat::R8G8B8A8_UNORM);

    const auto sky = cache().loadCubeTexture(named(folder.file("sky")));
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->texture()->getDescription().type, Driver::TextureType::Cube);
    EXPECT_EQ(pixelAt(*sky, 0, 0, 5), (Rgba8{0, 0, 255, 255}));

    // No file matches "missing", while "broken" is found as broken.dds but cannot be read. Both
    // must end alike: color gives the cache's own checker texture, whereas cube and normal loads
    // give an empty pointer that the caller has to test.
    for (const char* failing : {"missing", "broken"}) {
        EXPECT_EQ(cache().loadColorTexture(named(folder.file(failing))), cache().checkerTexture()) << failing;
        EXPECT_FALSE(cache().loadCubeTexture(named(folder.file(failing)))) << failing;
        EXPECT_FALSE(cache().loadNormalTexture(named(folder.file(failing)))) << failing;
    }
}

} // namespace
} // namespace Brevon::Runtime::Testing
