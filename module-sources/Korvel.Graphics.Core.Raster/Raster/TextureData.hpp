// A complete texture image in memory, ready for upload: every mip level of every layer in one
// byte block, with a record per (layer, level) saying where it lies and how its rows run.
#pragma once

#include "Korvel.Graphics.Core.Raster/Raster/ByteBlock.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureDataLevel.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureType.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <array>
#include <cstdint>

namespace Korvel::Core {
class Stream;
class FileReference;
} // namespace Korvel::Core

namespace Korvel::Graphics::Raster {

struct Form;

struct TextureData : Core::Object {
    KORVEL_ROOT_CLASS(TextureData)

public:
    // Longer chains than this are not possible for 32-bit extents.
    static constexpr std::uint32_t maximumMipLevelCount = 32;
    static constexpr std::uint32_t maximumLayerCount = 2048;

    TextureType type{};
    std::uint32_t pixelFormat = 0;
    std::uint32_t srgbPixelFormat = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    std::uint32_t mipLevelCount = 0;
    std::uint32_t layerCount = 0;
    std::uint32_t totalDataSize = 0;
    std::uint32_t reserved = 0;            // carried along unchanged; nothing here sets it
    std::array<std::uint8_t, 4> swizzle{}; // selectors 3 red, 4 green, 5 blue, 6 alpha; 0 keeps
    ByteBlock data;
    Basl::Vector<TextureDataLevel> levelsData;

    // A byte callback: writes the destination pixel from the source pixel.
    using PixelConversion = void (*)(std::uint8_t* destination, const std::uint8_t* source);

    static Core::SharedPointer<TextureData> create();
    static Core::SharedPointer<TextureData> fromForm(const Form& form);

    // A two-dimensional image of one level and one layer, rows packed as computeLayout lays
    // them out, its data allocated but not written: for readers that store every byte of it.
    // Empty when the layout does not fit in 32-bit sizes or the heap cannot supply the data.
    static Core::SharedPointer<TextureData> createUnfilledImage(
        std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height);

    // Rebuilds levelsData and totalDataSize from the format, extent and counts (data is left
    // alone). False, with no levels, when the layout does not fit in 32-bit sizes.
    bool computeLayout();

    // The level for a layer and mip level; raises the index assertion when out of range.
    const TextureDataLevel& level(std::uint32_t layer, std::uint32_t mipLevel) const;

    // Pixel by pixel into a record of the same extent and counts; empty when the data is
    // shorter than its layout.
    Core::SharedPointer<TextureData> convertFormat(
        std::uint32_t newPixelFormat, std::uint32_t newSrgbPixelFormat, PixelConversion conversion) const;
    Core::SharedPointer<TextureData> expandedToFourBytes(
        std::uint32_t newPixelFormat, std::uint32_t newSrgbPixelFormat) const;
    // The three-byte formats as four-byte ones for the GPU; empty for every other format.
    Core::SharedPointer<TextureData> convertedForUpload() const;

    // Complete mip chains; empty when there is nothing to do or no filter for the format.
    Core::SharedPointer<TextureData> generateMipmapsLinear() const;
    Core::SharedPointer<TextureData> generateMipmapsSrgb() const;
    Core::SharedPointer<TextureData> generateNormalMapMipmaps() const;

    // Through the image reader registry: by the file's extension, or by a MIME type.
    static Core::SharedPointer<TextureData> readFromFileReference(const Core::FileReference& file);
    static Core::SharedPointer<TextureData> readFromStreamWithMimeType(
        Core::Stream& stream, const char* mimeType, std::uint64_t length);
};

} // namespace Korvel::Graphics::Raster
