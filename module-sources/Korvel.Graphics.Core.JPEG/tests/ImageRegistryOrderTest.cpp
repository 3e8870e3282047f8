// The registry as the module initialisers leave it in a program that links all image modules.
#include "Korvel.Graphics.Core.JPEG/JpegImageReadWriter.hpp"
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvel::Graphics::Raster::ImageReaderRegistry;
using Korvel::Graphics::Raster::ImageReadWriter;

// Gives null when no reader claims the name, which the tests below rely on.
ImageReadWriter* byExtension(const std::string& name)
{
    return ImageReaderRegistry::instance().findByExtension(name.data(), name.size());
}

TEST(ImageRegistryOrderTest, ModulesRegisterTheirReadersOnce)
{
    // A module whose initialiser ran twice, or not at all, would change this count.
    EXPECT_EQ(ImageReaderRegistry::instance().size(), 5u);
    EXPECT_NE(dynamic_cast<Korvel::Graphics::PNG::PngImageReadWriter*>(byExtension("png")), nullptr);
    ImageReadWriter* jpeg = byExtension("jpg");
    EXPECT_NE(dynamic_cast<Korvel::Graphics::JPEG::JpegImageReadWriter*>(jpeg), nullptr);
    // Comparing pointers shows that both extensions and the MIME type lead to one registered
    // object, not to two readers of the same class.
    EXPECT_EQ(byExtension("jpeg"), jpeg);
    const std::string mime = "image/jpeg";
    EXPECT_EQ(ImageReaderRegistry::instance().findByMimeType(mime.data(), mime.size()), jpeg);
    // Names match whole and with their case: capitals are refused, and so is "jpe", a mere prefix
    // of "jpeg".
    for (const char* missing : {"PNG", "JPG", "jpe"})
        EXPECT_EQ(byExtension(missing), nullptr) << missing;
}

TEST(ImageRegistryOrderTest, ALaterCopyGoesBehindTheFirst)
{
    // A registry of the test's own: the process's registry stays as the modules left it.
    Korvel::Graphics::Raster::ImageReaderRegistry registry;
    // Both readers answer to the same names, so only the address tells which one was found; first
    // is kept for that comparison.
    auto first = Korvel::Core::makeSharedObject<Korvel::Graphics::JPEG::JpegImageReadWriter>();
    registry.add(first);
    registry.add(Korvel::Core::makeSharedObject<Korvel::Graphics::JPEG::JpegImageReadWriter>());
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_EQ(registry.findByExtension("jpg", 3), first.get());
    EXPECT_EQ(registry.findByMimeType("image/jpeg", 10), first.get());
}

TEST(ImageRegistryOrderTest, TextureDataByMimeType)
{
    const std::string mime = "image/png", unknown = "image/gif";
    const std::uint8_t notAnImage[4] = {1, 2, 3, 4};
    auto stream = Korvel::Core::MemoryStream::onBytes(static_cast<const void*>(notAnImage), sizeof notAnImage);
    // The type alone decides here: with no reader for it, the lookup fails before a byte is read,
    // so the next call still starts at the first byte.
    EXPECT_FALSE(
        Korvel::Graphics::Raster::TextureData::readFromStreamWithMimeType(stream, unknown.data(), unknown.size()));
    EXPECT_EQ(stream.position(), 0); // no reader took the stream

    CapturedStandardError error;
    // Now the type does have a reader, which takes the stream and rejects the four bytes itself.
    // The result is empty again, but this time with a message.
    EXPECT_FALSE(Korvel::Graphics::Raster::TextureData::readFromStreamWithMimeType(stream, mime.data(), mime.size()));
    // rfind with position 0 can match only at the start, so 0 means that the text begins with this
    // prefix; the rest of the message is left open.
    EXPECT_EQ(error.text().rfind("PNG read error: ", 0), 0u) << error.text();
}

} // namespace
