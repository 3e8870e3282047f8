/*
 * Checks how image readers and writers are found by name and what they leave behind in files and
 * streams. Lookups go through the shared ImageReaderRegistry, and the reader found is then used on
 * a file in a folder that lives for one test. The TGA writer is also run against streams in
 * memory, so its output can be compared byte for byte. The recurring rule is that a write that
 * cannot succeed returns false and neither creates nor changes a file.
 */
#include "Korvel.Graphics.Core.Raster/Raster/BmpImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DdsImageReadWriter.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TgaImageReadWriter.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::BmpImageReadWriter;
using Korvel::Graphics::Raster::DdsImageReadWriter;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::ImageReaderRegistry;
using Korvel::Graphics::Raster::ImageReadWriter;
using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::TextureData;
using Korvel::Graphics::Raster::TgaImageReadWriter;

// Name and length are passed separately. An unknown name gives null, and the tests use the result
// without ever deleting it.
ImageReadWriter* byExtension(const std::string& name)
{
    return ImageReaderRegistry::instance().findByExtension(name.data(), name.size());
}

ImageReadWriter* byMimeType(const std::string& name)
{
    return ImageReaderRegistry::instance().findByMimeType(name.data(), name.size());
}

// Tells which concrete type answered a lookup. An unknown name counts as false, so a missing entry
// fails the expectation without a null being followed.
template <class Reader>
bool is(ImageReadWriter* reader)
{
    return reader && dynamic_cast<Reader*>(reader);
}

TEST(ImageReaderRegistryTest, BuiltInEntriesAnswerTheirExactNames)
{
    EXPECT_TRUE(is<DdsImageReadWriter>(byExtension("dds")));
    EXPECT_TRUE(is<DdsImageReadWriter>(byMimeType("image/vnd-ms.dds")));
    EXPECT_TRUE(is<TgaImageReadWriter>(byExtension("tga")));
    EXPECT_TRUE(is<TgaImageReadWriter>(byMimeType("image/x-tga")));
    EXPECT_TRUE(is<TgaImageReadWriter>(byMimeType("image/x-targa")));
    EXPECT_TRUE(is<BmpImageReadWriter>(byExtension("bmp")));
    EXPECT_TRUE(is<BmpImageReadWriter>(byMimeType("image/x-bmp")));
    // Another case, a leading dot, a name cut short, a longer one and an empty one must all miss.
    // "dd" and "ddss" would slip through a comparison that stopped at the shorter length.
    for (const char* missing : {"DDS", ".dds", "dd", "ddss", ""})
        EXPECT_EQ(byExtension(missing), nullptr) << missing;
    EXPECT_EQ(byMimeType("image/tga"), nullptr);
}

struct FileFixture : testing::Test {
    // The process id and the test name go into the folder name, so test programs running side by
    // side, or two tests of this fixture, do not share files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvel-raster-" + std::to_string(::getpid()) + "-" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(folder); }
    // GoogleTest calls this even after a failed ASSERT, so the folder goes away in that case too.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Naming a file does not create it; the tests that expect no file afterwards depend on that.
    Korvel::Core::FileReference file(const std::string& name)
    {
        const std::string path = (folder / name).string();
        return Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), path.data(), path.size());
    }
    // A file that cannot be opened gives an empty list and no error. Binary mode keeps line-end
    // translation out of the comparison.
    std::vector<std::uint8_t> contents(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the bytes can be read
        // back on the next line.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

TEST_F(FileFixture, LoadingByExtensionIsCaseSensitive)
{
    // The reader is picked by name: "DDS" matches no entry, as the registry test shows, and the
    // second file has no extension to look up.
    write("texture.DDS", "DDS ");
    write("texture", "DDS ");
    EXPECT_FALSE(TextureData::readFromFileReference(file("texture.DDS")));
    EXPECT_FALSE(TextureData::readFromFileReference(file("texture")));
}

TEST_F(FileFixture, TgaAndBmpEntriesReadNothing)
{
    write("picture.tga", std::string(64, '\0'));
    write("picture.bmp", "BM");
    // The first read asks the TGA entry directly, the second goes through the lookup by extension.
    // Both answer with an empty pointer.
    EXPECT_FALSE(byExtension("tga")->readTextureDataFromFileReference(file("picture.tga")));
    EXPECT_FALSE(TextureData::readFromFileReference(file("picture.bmp")));
}

TEST_F(FileFixture, WritersThatCannotWriteLeaveNoFile)
{
    auto form = Form::create({2, 2}, PixelFormat::R8G8B8A8_UNORM);
    // An existing file is the harder case: opening it for writing before refusing would cut it to
    // zero length. The 12 bytes of "old contents" must survive.
    write("kept.dds", "old contents");
    EXPECT_FALSE(byExtension("dds")->writeFormToFileReference(*form, file("kept.dds")));
    EXPECT_EQ(contents("kept.dds").size(), 12u);
    EXPECT_FALSE(byExtension("bmp")->writeFormToFileReference(*form, file("new.bmp")));
    EXPECT_FALSE(std::filesystem::exists(folder / "new.bmp"));
    auto texture = TextureData::fromForm(*form);
    EXPECT_FALSE(byExtension("dds")->writeTextureDataToFileReference(*texture, file("new.dds")));
    EXPECT_FALSE(std::filesystem::exists(folder / "new.dds"));

    // TGA stores width and height in 16 bits, so 65535 is the largest extent and 65536 is one too
    // many.
    auto tooWide = Form::create({65536, 1}, PixelFormat::R8_UNORM);
    EXPECT_FALSE(byExtension("tga")->writeFormToFileReference(*tooWide, file("wide.tga")));
    EXPECT_FALSE(std::filesystem::exists(folder / "wide.tga"));
}

TEST_F(FileFixture, TgaFileWrittenByName)
{
    auto form = Form::create({1, 1}, PixelFormat::R8_UNORM);
    form->pixels.data()[0] = 9;
    const std::string path = (folder / "one.tga").string();
    // ASSERT ends the test here if the write fails, so the bytes below are not read from a file
    // that was never written.
    ASSERT_TRUE(byExtension("tga")->writeFormToFileNamed(*form, Basl::String::fromBytes(path.data(), path.size())));
    // After twelve leading bytes come width 1 and height 1, low byte first, then 8 bits per pixel
    // and 0x20 for rows stored from the top. The closing 9 is the pixel.
    EXPECT_EQ(
        contents("one.tga"), (std::vector<std::uint8_t>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 8, 0x20, 9}));
}

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that has a
// result. The bytes are copied out because the stream ends with the call.
std::vector<std::uint8_t> tgaOf(const Form& form)
{
    Korvel::Core::GrowableMemoryStream stream;
    EXPECT_TRUE(TgaImageReadWriter().writeFormToStream(form, stream));
    return {stream.bytes().data(), stream.bytes().data() + stream.bytes().size()};
}

TEST(TgaWriterTest, HeadersAndRows)
{
    auto bgra = Form::create({2, 2}, PixelFormat::B8G8R8A8_UNORM);
    const std::vector<std::uint8_t> bgraFile = tgaOf(*bgra);
    ASSERT_EQ(bgraFile.size(), 18u + 16u);
    // Width 2 and height 2, low byte first. The two equal bytes differ in meaning: the first 0x20
    // is 32 bits per pixel, the second the flag for rows stored from the top.
    EXPECT_EQ(std::vector<std::uint8_t>(bgraFile.begin() + 12, bgraFile.begin() + 18),
        (std::vector<std::uint8_t>{2, 0, 2, 0, 0x20, 0x20}));

    // Row padding is not written.
    auto bgr = Form::create({3, 1}, PixelFormat::B8G8R8_UNORM);
    // The loop below writes 12 bytes, 9 of pixels and 3 of padding, so it must not run with a
    // shorter pitch.
    ASSERT_EQ(bgr->pitch, 12u);
    for (int i = 0; i < 12; ++i)
        bgr->pixels.data()[i] = std::uint8_t(i + 1);
    const std::vector<std::uint8_t> bgrFile = tgaOf(*bgr);
    ASSERT_EQ(bgrFile.size(), 18u + 9u);
    EXPECT_EQ(bgrFile[16], 24);
    EXPECT_EQ(std::vector<std::uint8_t>(bgrFile.begin() + 18, bgrFile.end()),
        (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(TgaWriterTest, RedFirstFormsAreWrittenBlueFirst)
{
    auto rgba = Form::create({2, 1}, PixelFormat::R8G8B8A8_UNORM_SRGB);
    const std::uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(rgba->pixels.data(), pixels, 8);
    const std::vector<std::uint8_t> file = tgaOf(*rgba);
    // Bytes 0 and 2 of each pixel change places while green and alpha stay: {1, 2, 3, 4} becomes
    // {3, 2, 1, 4}.
    EXPECT_EQ(
        std::vector<std::uint8_t>(file.begin() + 18, file.end()), (std::vector<std::uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
    // The form itself is left as it was.
    EXPECT_EQ(rgba->pixels.data()[0], 1);
}

// Accepts only the first few bytes of every write.
class ShortStream : public Korvel::Core::GrowableMemoryStream {
    KORVEL_CLASS(ShortStream, Korvel::Core::GrowableMemoryStream)

public:
    // A budget for the stream as a whole, lowered by each write. The 18-byte TGA header fits and
    // leaves 2 bytes for pixels.
    std::uint64_t room = 20;
    std::int64_t write(const void* bytes, std::uint64_t count) override
    {
        const std::uint64_t accepted = std::min(count, room);
        room -= accepted;
        // The caller learns of the shortfall from the returned count, which is why a writer has to
        // compare it with what it asked for.
        return GrowableMemoryStream::write(bytes, accepted);
    }
};

TEST(TgaWriterTest, ShortWritesAndOversizedFormsAreReported)
{
    auto form = Form::create({4, 4}, PixelFormat::R8G8B8A8_UNORM);
    ShortStream stream;
    // The file would need 18 + 64 = 82 bytes, so the 20 accepted ones must turn into a false
    // result.
    EXPECT_FALSE(TgaImageReadWriter().writeFormToStream(*form, stream));

    Korvel::Core::GrowableMemoryStream untouched;
    // The height of 70000 does not fit 16 bits. An empty stream afterwards shows that the size is
    // checked before the header goes out.
    EXPECT_FALSE(TgaImageReadWriter().writeFormToStream(*Form::create({1, 70000}, PixelFormat::R8_UNORM), untouched));
    EXPECT_EQ(untouched.bytes().size(), 0u);
}

} // namespace
