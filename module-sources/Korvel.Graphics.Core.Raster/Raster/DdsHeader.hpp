// The DDS file header as the reader needs it: what the texture is, decided from the 124-byte
// header and, for "DX10" files, the 20-byte extension.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Korvel::Graphics::Raster {

struct TextureData;

inline constexpr std::size_t ddsHeaderSize = 124;
inline constexpr std::size_t ddsExtensionSize = 20;
inline constexpr std::uint32_t ddsMagic = 0x20534444; // "DDS "

enum class DdsHeaderResult { refused, complete, needsExtension };

// Sets the texture's type, formats, extent and counts from the header that follows the magic.
// Refused when the file is malformed or its format is not one the reader knows; a "DX10"
// header leaves the formats to applyDdsExtension.
DdsHeaderResult parseDdsHeader(const std::uint8_t (&header)[ddsHeaderSize], TextureData& texture);

void applyDdsExtension(const std::uint8_t (&extension)[ddsExtensionSize], TextureData& texture);

} // namespace Korvel::Graphics::Raster
