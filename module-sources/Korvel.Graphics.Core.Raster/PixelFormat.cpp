/*
 * Answers questions about a pixel format number: its bytes per pixel, its linear or sRGB partner,
 * and how one pixel turns into a colour and back. loadColor and storeColor both switch on the
 * number and lean on the small helpers above them, which fix the byte order and convert between
 * eight-bit and float channels. Fewer formats can be stored than loaded: the float and one-channel
 * formats have a reader but no writer. Nothing here keeps state besides the number itself, so the
 * methods can be called in any order.
 */
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Graphics.Core.Raster/Unorm8Pixels.hpp"

#include "Korvel.Graphics.Core.Math/ColorConversion.hpp"
#include "Korvel.Graphics.Core.Math/FloatConversion.hpp"

#include <cstring>

namespace Korvel::Graphics::Raster {

using Math::Float4;

namespace {

// The library's own numbers carry 0xff in the top byte, which keeps them clear of the small DXGI
// numbers: ownFormat(0x5) is 0xff000005, B8G8R8_UNORM_SRGB.
constexpr std::uint32_t ownFormat(std::uint32_t index)
{
    return 0xff000000u | index;
}

// The table is searched from either side and the first match wins, so a number may stand in one
// row only.
struct FormatPair {
    std::uint32_t linear;
    std::uint32_t srgb;
};

// The pairs besides the run 230/231 to 256/257.
constexpr FormatPair listedPairs[] = {
    {PixelFormat::R8G8B8A8_UNORM, PixelFormat::R8G8B8A8_UNORM_SRGB},
    {PixelFormat::BC1_UNORM, PixelFormat::BC1_UNORM_SRGB},
    {PixelFormat::BC2_UNORM, PixelFormat::BC2_UNORM_SRGB},
    {PixelFormat::BC3_UNORM, PixelFormat::BC3_UNORM_SRGB},
    {PixelFormat::B8G8R8A8_UNORM, PixelFormat::B8G8R8A8_UNORM_SRGB},
    {PixelFormat::B8G8R8X8_UNORM, PixelFormat::B8G8R8X8_UNORM_SRGB},
    {200, 201},
    {202, 203},
    {204, 205},
    {ownFormat(0x1), ownFormat(0x2)},
    {ownFormat(0x4), ownFormat(0x5)},
    {ownFormat(0x6), ownFormat(0x7)},
    {ownFormat(0x8), ownFormat(0x9)},
    {ownFormat(0xa), ownFormat(0xb)},
};

// Within the run the even number is the linear member and the odd one after it the sRGB member,
// which is why both ends, 230 and 257, belong to whole pairs.
constexpr bool inPairRun(std::uint32_t n)
{
    return n >= 230 && n <= 257;
}

float readFloat(const std::uint8_t* bytes, int index)
{
    float v;
    // Copied rather than read through a float pointer, because a pixel address need not be aligned
    // for float. The bytes are taken in the host's order.
    std::memcpy(&v, bytes + 4 * index, sizeof v);
    return v;
}

Float4 unorm8x4(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return Float4{float(r), float(g), float(b), float(a)} / 255.0f;
}

void writeBytes(std::uint8_t* bytes, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    bytes[0] = b0;
    bytes[1] = b1;
    bytes[2] = b2;
    bytes[3] = b3;
}

// Signed normalized bytes read as the one-channel R8_SNORM does: the value over 127.
float snorm8(std::uint8_t byte)
{
    return float(std::int8_t(byte)) / 127.0f;
}

// Clamped to [-1, 1], scaled by 127 and truncated toward zero, as unorm bytes are.
std::uint8_t unitToSignedByte(float v)
{
    // NaN fails both comparisons and then v == v, so it ends as 0; converting NaN to an integer
    // would be undefined. The result spans -127 to 127: 0.5 gives 63.5 and is stored as 63, -1 is
    // stored as the byte 0x81.
    const float clamped = v > 1.0f ? 1.0f : (v > -1.0f ? v : (v == v ? -1.0f : 0.0f));
    return std::uint8_t(std::int8_t(clamped * 127.0f));
}

void writeRgb8(std::uint8_t* bytes, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    bytes[0] = b0;
    bytes[1] = b1;
    bytes[2] = b2;
}

void writeSrgba8(std::uint8_t* bytes, Float4 color)
{
    // The packed value is taken apart from its lowest byte upward with shifts, so the order in
    // memory does not depend on the host.
    std::uint32_t packed = Math::colorToSrgba8(color);
    writeBytes(
        bytes, std::uint8_t(packed), std::uint8_t(packed >> 8), std::uint8_t(packed >> 16), std::uint8_t(packed >> 24));
}

bool isIntegerFormat(std::uint32_t n)
{
    switch (n) {
    case 3:
    case 4:
    case 7:
    case 8:
    case 12:
    case 14:
    case 17:
    case 18:
    case 25:
    case 30:
    case 32:
    case 36:
    case 38:
    case 42:
    case 43:
    case 47:
    case 50:
    case 52:
    case 57:
    case 59:
    case 62:
    case 64: return true;
    default: return false;
    }
}

} // namespace

// The size comes from ranges of the DXGI numbering, so a new number must be checked against each
// range it could fall into.
std::uint32_t PixelFormat::bytesPerPixel() const
{
    std::uint32_t n = value;
    if (n >= 1 && n <= 4)
        return 16;
    if (n >= 5 && n <= 8)
        return 12;
    // 21 and 22 are views of the 64-bit R32G8X24 layout.
    if (n >= 9 && n <= 22)
        return 8;
    // 44 and 47 are views of the 32-bit R24G8 layout.
    if ((n >= 23 && n <= 47) || (n >= 87 && n <= 93 && n != 89))
        return 4;
    // 85 and 86 are the packed 5-6-5 and 5-5-5-1 formats, which sit apart from the other two-byte
    // numbers.
    if ((n >= 48 && n <= 59) || n == 85 || n == 86)
        return 2;
    if (n >= 60 && n <= 65)
        return 1;
    if (n >= ownFormat(0x1) && n <= ownFormat(0x5))
        return 3;
    if (n == ownFormat(0x6) || n == ownFormat(0x7) || n == ownFormat(0xf))
        return 2;
    if (n == ownFormat(0xe))
        return 1;
    // Block-compressed formats and the pairs from 200 to 257 end here too, so a caller must test
    // for 0 before dividing by the size.
    return 0;
}

PixelFormat PixelFormat::asSrgb() const
{
    // The table and the run share no number, so their order is free. A format that is already sRGB
    // matches no linear entry and comes back unchanged: 28 gives 29, and 29 stays 29.
    for (FormatPair pair : listedPairs)
        if (pair.linear == value)
            return pair.srgb;
    return inPairRun(value) && value % 2 == 0 ? value + 1 : value;
}

PixelFormat PixelFormat::asLinear() const
{
    for (FormatPair pair : listedPairs)
        if (pair.srgb == value)
            return pair.linear;
    // The mirror of asSrgb: 257 gives 256, while 256 is even and stays as it is.
    return inPairRun(value) && value % 2 == 1 ? value - 1 : value;
}

Float4 PixelFormat::loadColor(const void* pixel) const
{
    const auto* bytes = static_cast<const std::uint8_t*>(pixel);
    switch (value) {
    case R32G32B32A32_TYPELESS:
    case R32G32B32A32_FLOAT:
        return {readFloat(bytes, 0), readFloat(bytes, 1), readFloat(bytes, 2), readFloat(bytes, 3)};
    case R32G32B32_TYPELESS:
    // Channels the format lacks read as 0 and a missing alpha as 1, so the colour is opaque.
    case R32G32B32_FLOAT: return {readFloat(bytes, 0), readFloat(bytes, 1), readFloat(bytes, 2), 1.0f};
    case R32G32_TYPELESS:
    case R32G32_FLOAT: return {readFloat(bytes, 0), readFloat(bytes, 1), 0.0f, 1.0f};
    case R8G8B8A8_TYPELESS:
    case R8G8B8A8_UNORM: return unorm8x4(bytes[0], bytes[1], bytes[2], bytes[3]);
    case R8G8B8A8_UNORM_SRGB: return Math::srgba8ToLinearColor(bytes[0], bytes[1], bytes[2], bytes[3]);
    case R32_TYPELESS:
    case R32_FLOAT: return {readFloat(bytes, 0), 0.0f, 0.0f, 1.0f};
    case R8_TYPELESS:
    case R8_UNORM: return {bytes[0] / 255.0f, 0.0f, 0.0f, 1.0f};
    // Integer channels are not scaled: a byte of 200 reads as 200.0, not as a fraction of 255.
    case R8_UINT: return {float(bytes[0]), 0.0f, 0.0f, 1.0f};
    case R8_SNORM: return {float(std::int8_t(bytes[0])) / 127.0f, 0.0f, 0.0f, 1.0f};
    case R8_SINT: return {float(std::int8_t(bytes[0])), 0.0f, 0.0f, 1.0f};
    // An alpha-only pixel reads as white, so multiplying a colour by it changes only the alpha of
    // an opaque tint.
    case A8_UNORM: return {1.0f, 1.0f, 1.0f, bytes[0] / 255.0f};
    // The fourth byte is read as alpha for the X8 formats too.
    case B8G8R8A8_UNORM:
    case B8G8R8X8_UNORM:
    case B8G8R8A8_TYPELESS:
    // Blue comes first in memory, so index 2 is red: bytes 10, 20, 30, 40 give red 30/255 and blue
    // 10/255.
    case B8G8R8X8_TYPELESS: return unorm8x4(bytes[2], bytes[1], bytes[0], bytes[3]);
    case B8G8R8A8_UNORM_SRGB:
    case B8G8R8X8_UNORM_SRGB: return Math::srgba8ToLinearColor(bytes[2], bytes[1], bytes[0], bytes[3]);
    // The three-byte formats have no alpha: they read as opaque.
    case R8G8B8_UNORM: return unorm8x4(bytes[0], bytes[1], bytes[2], 255);
    case R8G8B8_UNORM_SRGB: return Math::srgba8ToLinearColor(bytes[0], bytes[1], bytes[2], 255);
    case R8G8B8_SNORM: return {snorm8(bytes[0]), snorm8(bytes[1]), snorm8(bytes[2]), 1.0f};
    case B8G8R8_UNORM: return unorm8x4(bytes[2], bytes[1], bytes[0], 255);
    case B8G8R8_UNORM_SRGB: return Math::srgba8ToLinearColor(bytes[2], bytes[1], bytes[0], 255);
    default: return {};
    }
}

Float4 PixelFormat::decodeOrZero(const void* pixel) const
{
    // Of the integer formats loadColor has readers only for R8_UINT and R8_SINT, so those two are
    // where the results differ. For an integer format the pixel memory is not touched.
    return isIntegerFormat(value) ? Float4{} : loadColor(pixel);
}

void PixelFormat::storeColor(Float4 color, void* pixel) const
{
    using Math::linearToSrgb8;
    using Math::unitToByte;
    auto* bytes = static_cast<std::uint8_t*>(pixel);
    switch (value) {
    case R8G8B8A8_TYPELESS:
    // The typeless variants are written as linear values, matching how loadColor reads them.
    case R8G8B8A8_UNORM: storeUnorm8x4(color, bytes); return;
    case B8G8R8A8_UNORM:
    case B8G8R8X8_UNORM:
    case B8G8R8A8_TYPELESS:
    case B8G8R8X8_TYPELESS: storeUnorm8x4BlueFirst(color, bytes); return;
    case R8G8B8A8_UNORM_SRGB: writeSrgba8(bytes, color); return;
    case B8G8R8A8_UNORM_SRGB:
    // Red and blue trade places before packing, so the shared writer puts blue in the first byte;
    // alpha stays in the fourth.
    case B8G8R8X8_UNORM_SRGB: writeSrgba8(bytes, {color.z, color.y, color.x, color.w}); return;
    // The three-byte formats write three bytes and drop alpha.
    case R8G8B8_UNORM: writeRgb8(bytes, unitToByte(color.x), unitToByte(color.y), unitToByte(color.z)); return;
    case B8G8R8_UNORM: writeRgb8(bytes, unitToByte(color.z), unitToByte(color.y), unitToByte(color.x)); return;
    case R8G8B8_UNORM_SRGB:
        writeRgb8(bytes, linearToSrgb8(color.x), linearToSrgb8(color.y), linearToSrgb8(color.z));
        return;
    case B8G8R8_UNORM_SRGB:
        writeRgb8(bytes, linearToSrgb8(color.z), linearToSrgb8(color.y), linearToSrgb8(color.x));
        return;
    case R8G8B8_SNORM:
        writeRgb8(bytes, unitToSignedByte(color.x), unitToSignedByte(color.y), unitToSignedByte(color.z));
        return;
    default: return;
    }
}

} // namespace Korvel::Graphics::Raster
