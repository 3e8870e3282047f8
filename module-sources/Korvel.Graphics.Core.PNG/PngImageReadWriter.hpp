// Reads PNG images into Forms and TextureData: 8-bit gray, gray-alpha, RGB and RGBA, and 16-bit gray,
// gray-alpha and RGBA, with palettes and transparency expanded. A broken image gives an empty
// result and a "PNG read error: " line on standard error.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

namespace Korvel::Graphics::PNG {

class PngImageReadWriter : public Raster::ImageReadWriter {
    KORVEL_CLASS(PngImageReadWriter, Raster::ImageReadWriter)

public:
    bool supportsExtension(const char* bytes, std::uint64_t length) const override;
    bool supportsMimeType(const char* bytes, std::uint64_t length) const override;
    Core::SharedPointer<Raster::Form> readFormFromStream(Core::Stream& stream) override;
    Core::SharedPointer<Raster::TextureData> readTextureDataFromStream(Core::Stream& stream) override;
};

} // namespace Korvel::Graphics::PNG

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_PNG();
