// TextureData from files and streams through the image reader registry.
#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/FileReference.hpp"

namespace Korvel::Graphics::Raster {

Core::SharedPointer<TextureData> TextureData::readFromFileReference(const Core::FileReference& file)
{
    // The reader is chosen by extension alone; the file's content plays no part in the choice. An
    // extension without a registered reader gives an empty pointer.
    const Basl::ByteSlice extension = file.extension();
    ImageReadWriter* reader = ImageReaderRegistry::instance().findByExtension(extension.bytes, extension.length);
    if (!reader)
        return {};
    return reader->readTextureDataFromFileReference(file);
}

Core::SharedPointer<TextureData> TextureData::readFromStreamWithMimeType(
    Core::Stream& stream, const char* mimeType, std::uint64_t length)
{
    // length counts the characters of mimeType, not the bytes of the stream, which goes to the
    // reader as it was passed in.
    ImageReadWriter* reader = ImageReaderRegistry::instance().findByMimeType(mimeType, length);
    if (!reader)
        return {};
    return reader->readTextureDataFromStream(stream);
}

} // namespace Korvel::Graphics::Raster
