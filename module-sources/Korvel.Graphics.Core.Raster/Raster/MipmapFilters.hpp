// Per-pixel filters of mipmap generation: each writes one pixel of the smaller level from the
// pixels of the larger level that it covers (one to nine of them: two by two, with the last
// column or row of an odd-sized level folded into its neighbour).
#pragma once

#include <cstdint>

namespace Korvel::Graphics::Raster {

using MipmapFilter = void (*)(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);

enum class MipmapKind { linear, srgb, normalMap };

void threeByteBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);
void fourByteBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);
void threeByteSrgbBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);
void fourByteSrgbBoxFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);
void threeByteNormalFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);
void fourByteNormalFilter(std::uint8_t* destination, const std::uint8_t* const* samples, std::uint32_t count);

// The filter for a pixel format, or null when that kind of chain cannot be made for it.
MipmapFilter mipmapFilterFor(std::uint32_t pixelFormat, MipmapKind kind);

} // namespace Korvel::Graphics::Raster
