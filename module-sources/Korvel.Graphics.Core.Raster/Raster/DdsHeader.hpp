#pragma once
// The DDS file header as the reader needs it: what the texture is, decided from the 124-byte
// header and, for "DX10" files, the 20-byte extension.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Korvel::Graphics::Raster {

struct DdsDescription {
    std::uint8_t type = 3;
    std::uint32_t pixelFormat = 0;
    std::uint32_t srgbPixelFormat = 0;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t depth = 1;
    std::uint32_t mipLevelCount = 1;
    std::uint32_t layerCount = 1;
    std::array<std::uint8_t, 4> swizzle{};
    bool needsExtension = false; // the FourCC is "DX10": the format comes from the extension
};

inline constexpr std::size_t ddsHeaderSize = 124;
inline constexpr std::size_t ddsExtensionSize = 20;
inline constexpr std::uint32_t ddsMagic = 0x20534444; // "DDS "

// Decodes the header that follows the magic; empty when the file is malformed or its
// format is not one the reader knows. A "DX10" header leaves the format to
// applyDdsExtension.
std::optional<DdsDescription> parseDdsHeader(const std::uint8_t (&header)[ddsHeaderSize]);

void applyDdsExtension(DdsDescription& description, const std::uint8_t (&extension)[ddsExtensionSize]);

} // namespace Korvel::Graphics::Raster
