// Writes Forms as uncompressed true-colour TGA files, top row first. Reads nothing.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

#include <array>

namespace Korvel::Graphics::Raster {

class TgaImageReadWriter : public ImageReadWriter {
    KORVEL_CLASS(TgaImageReadWriter, ImageReadWriter)

public:
    static constexpr std::uint32_t maximumExtent = 65535;

    bool supportsExtension(const char* bytes, std::uint64_t length) const override;
    bool supportsMimeType(const char* bytes, std::uint64_t length) const override;
    // Forms whose extent fits the 16-bit header fields and whose pixels have a fixed size.
    bool canWriteForm(const Form& form) const override;
    // False, writing nothing, for a form it cannot write; false after a short write.
    bool writeFormToStream(const Form& form, Core::Stream& stream) override;

    static std::array<std::uint8_t, 18> header(const Form& form);
};

} // namespace Korvel::Graphics::Raster
