/*
 * Matches one file extension and two MIME types through namesEqual; reading and writing stay with
 * whatever the ImageReadWriter base does.
 */
#include "Korvel.Graphics.Core.Raster/Raster/BmpImageReadWriter.hpp"

namespace Korvel::Graphics::Raster {

bool BmpImageReadWriter::supportsExtension(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "bmp");
}

bool BmpImageReadWriter::supportsMimeType(const char* bytes, std::uint64_t length) const
{
    return namesEqual(bytes, length, "image/bmp") || namesEqual(bytes, length, "image/x-bmp");
}

} // namespace Korvel::Graphics::Raster
