// Makes the BMP names known so that a lookup by "bmp" finds an entry; it reads and writes
// nothing.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

namespace Korvel::Graphics::Raster {

class BmpImageReadWriter : public ImageReadWriter {
    KORVEL_CLASS(BmpImageReadWriter, ImageReadWriter)

public:
    bool supportsExtension(const char* bytes, std::uint64_t length) const override;
    bool supportsMimeType(const char* bytes, std::uint64_t length) const override;
};

} // namespace Korvel::Graphics::Raster
