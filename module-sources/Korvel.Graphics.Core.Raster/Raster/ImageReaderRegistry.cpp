#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"

namespace Korvel::Graphics::Raster {

// The registry keeps the reader, so its address stays good after the lookup.
ImageReadWriter* ImageReaderRegistry::findByExtension(const char* bytes, std::uint64_t length) const
{
    return findFirst([&](const Core::SharedPointer<ImageReadWriter>& reader) {
        return reader->supportsExtension(bytes, length);
    }).get();
}

ImageReadWriter* ImageReaderRegistry::findByMimeType(const char* bytes, std::uint64_t length) const
{
    return findFirst([&](const Core::SharedPointer<ImageReadWriter>& reader) {
        return reader->supportsMimeType(bytes, length);
    }).get();
}

} // namespace Korvel::Graphics::Raster
