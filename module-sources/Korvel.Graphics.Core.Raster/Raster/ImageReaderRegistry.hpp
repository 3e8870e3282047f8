// The process-wide list of image formats, searched by extension or MIME type in registration
// order. Module initialisers fill it before main; it is read-only afterwards and destroyed at
// exit. Readers are never removed earlier, so a reader found may be used after the lookup.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Registry.hpp"

namespace Korvel::Graphics::Raster {

class ImageReaderRegistry : public Core::Registry<Core::SharedPointer<ImageReadWriter>> {
public:
    // The first reader that accepts the name, or null.
    ImageReadWriter* findByExtension(const char* bytes, std::uint64_t length) const;
    ImageReadWriter* findByMimeType(const char* bytes, std::uint64_t length) const;

    // The at-exit clean-up: releases every reader; the registry must not be used afterwards.
    static void destroyAtExit();
};

// Created on first use.
ImageReaderRegistry& imageReaderRegistry();

template <class Reader>
void registerImageReadWriter()
{
    imageReaderRegistry().add(Core::makeSharedObject<Reader>());
}

} // namespace Korvel::Graphics::Raster
