// Reads DDS files (with the optional DX10 header) straight into TextureData: mip chains, cube
// faces and volume slices. Reads no Form and writes nothing.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

namespace Korvel::Graphics::Raster {

class DdsImageReadWriter : public ImageReadWriter {
    KORVEL_CLASS(DdsImageReadWriter, ImageReadWriter)

public:
    bool supportsExtension(const char* bytes, std::uint64_t length) const override;
    bool supportsMimeType(const char* bytes, std::uint64_t length) const override;
    // Empty, without a message, for every malformed, truncated or unsupported file.
    Core::SharedPointer<TextureData> readTextureDataFromStream(Core::Stream& stream) override;
};

} // namespace Korvel::Graphics::Raster
