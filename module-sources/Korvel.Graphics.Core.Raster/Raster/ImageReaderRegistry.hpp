// The process-wide list of image formats, searched by extension or MIME type in registration
// order. Module initialisers fill it before main; it is read-only afterwards and destroyed at
// exit. Readers are never removed earlier, so a reader found may be used after the lookup.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Registry.hpp"

namespace Korvel::Graphics::Raster {

class ImageReaderRegistry : public Core::Registry<ImageReaderRegistry, Core::SharedPointer<ImageReadWriter>> {
public:
    // The first reader that accepts the name, or null.
    ImageReadWriter* findByExtension(const char* bytes, std::uint64_t length) const;
    ImageReadWriter* findByMimeType(const char* bytes, std::uint64_t length) const;
};

template <class Reader>
void registerImageReadWriter()
{
    ImageReaderRegistry::instance().add(Core::makeSharedObject<Reader>());
}

} // namespace Korvel::Graphics::Raster
