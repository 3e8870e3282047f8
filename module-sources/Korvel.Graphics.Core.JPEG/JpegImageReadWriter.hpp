// Reads baseline and progressive JPEG images into Forms: gray as R8, colour as sRGB R8G8B8,
// rows packed without padding. A broken image gives an empty result after libjpeg's message;
// a truncated one is finished with what it has, as long as the file could hold the data of its
// frame (one bit for every 8 x 8 block).
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

namespace Korvel::Graphics::JPEG {

class JpegImageReadWriter : public Raster::ImageReadWriter {
    KORVEL_CLASS(JpegImageReadWriter, Raster::ImageReadWriter)

public:
    bool supportsExtension(const char* bytes, std::uint64_t length) const override;
    bool supportsMimeType(const char* bytes, std::uint64_t length) const override;
    Core::SharedPointer<Raster::Form> readFormFromStream(Core::Stream& stream) override;
};

} // namespace Korvel::Graphics::JPEG

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_JPEG();
