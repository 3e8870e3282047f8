/*
 * Works out from raw DDS header bytes which texture a file holds and records it in a TextureData,
 * without touching pixel data. parseDdsHeader checks the fixed fields first, then takes extent,
 * mip count and kind, and last picks the formats from a four-character code or from the channel
 * masks. When it answers needsExtension the formats are still undecided, and applyDdsExtension has
 * to supply them before a layout is computed. A refusal can leave the texture partly filled, so
 * its contents must not be used then.
 */
#include "Korvel.Graphics.Core.Raster/Raster/DdsHeader.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

namespace Korvel::Graphics::Raster {
namespace {

// Builds the little-endian value byte by byte, so neither host order nor alignment matters. Each
// byte is widened first, which keeps the shift by 24 out of the sign bit of an int.
std::uint32_t readU32(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

// Uses the same byte order as readU32, so the codes compare directly, and constexpr lets them
// serve as case labels. "DXT1" gives 0x31545844. The array length of 5 counts the terminating
// null.
constexpr std::uint32_t fourCC(const char (&text)[5])
{
    return std::uint32_t(std::uint8_t(text[0])) | std::uint32_t(std::uint8_t(text[1])) << 8 |
           std::uint32_t(std::uint8_t(text[2])) << 16 | std::uint32_t(std::uint8_t(text[3])) << 24;
}

// Offsets below are within the header that follows the magic.
constexpr std::size_t sizeOffset = 0, flagsOffset = 4, heightOffset = 8, widthOffset = 12, depthOffset = 20,
                      mipCountOffset = 24, pixelFormatSizeOffset = 72, pixelFormatFlagsOffset = 76, fourCCOffset = 80,
                      bitCountOffset = 84, masksOffset = 88, caps2Offset = 108;

constexpr std::uint32_t requiredFlags = 0x1007; // caps, height, width, pixel format
constexpr std::uint32_t pitchFlag = 0x8, linearSizeFlag = 0x80000, mipCountFlag = 0x20000;
constexpr std::uint32_t fourCCFlag = 0x4;
constexpr std::uint32_t cubeMapCaps = 0x200, volumeCaps = 0x200000;

bool selectByFourCC(std::uint32_t code, TextureData& texture)
{
    switch (code) {
    case fourCC("DXT1"):
        texture.pixelFormat = 71;
        texture.srgbPixelFormat = 72;
        return true;
    case fourCC("DXT2"):
    case fourCC("DXT3"):
        texture.pixelFormat = 74;
        texture.srgbPixelFormat = 75;
        return true;
    case fourCC("DXT4"):
    case fourCC("DXT5"):
        texture.pixelFormat = 77;
        texture.srgbPixelFormat = 78;
        return true;
    case fourCC("RXGB"):
        // Red travels in the alpha channel of these DXT5 normal maps.
        texture.pixelFormat = 77;
        texture.srgbPixelFormat = 78;
        texture.swizzle = {6, 4, 5, 2};
        return true;
    default: return false;
    }
}

bool selectByMasks(const std::uint8_t* header, TextureData& texture)
{
    if (readU32(header + bitCountOffset) != 32)
        return false;
    const std::uint32_t red = readU32(header + masksOffset), green = readU32(header + masksOffset + 4),
                        blue = readU32(header + masksOffset + 8), alpha = readU32(header + masksOffset + 12);
    // Both accepted layouts share these green and alpha masks; only red and blue tell them apart.
    // A red mask of 0xff means red is the first byte in the file (28, RGBA), 0xff0000 means it is
    // the third (87, BGRA).
    if (green != 0xff00 || alpha != 0xff000000)
        return false;
    if (red == 0xff && blue == 0xff0000) {
        texture.pixelFormat = 28;
        texture.srgbPixelFormat = 29;
        return true;
    }
    if (red == 0xff0000 && blue == 0xff) {
        texture.pixelFormat = 87;
        texture.srgbPixelFormat = 91;
        return true;
    }
    return false;
}

} // namespace

DdsHeaderResult parseDdsHeader(const std::uint8_t (&header)[ddsHeaderSize], TextureData& texture)
{
    const std::uint32_t flags = readU32(header + flagsOffset);
    // Either the pitch or the linear size flag is enough, but all the required flags must be set
    // together.
    if (readU32(header + pixelFormatSizeOffset) != 32 || (flags & (pitchFlag | linearSizeFlag)) == 0 ||
        readU32(header + sizeOffset) != ddsHeaderSize || (flags & requiredFlags) != requiredFlags)
        return DdsHeaderResult::refused;

    texture.type = TextureType::TwoDimensional;
    texture.depth = texture.mipLevelCount = texture.layerCount = 1;
    const auto atLeastOne = [](std::uint32_t value) { return value == 0 ? 1u : value; };
    texture.width = atLeastOne(readU32(header + widthOffset));
    texture.height = atLeastOne(readU32(header + heightOffset));
    // Without the flag the count stays 1, whatever the field holds.
    if (flags & mipCountFlag)
        texture.mipLevelCount = readU32(header + mipCountOffset);

    const std::uint32_t caps2 = readU32(header + caps2Offset);
    if (caps2 & cubeMapCaps) {
        texture.type = TextureType::Cube;
        texture.layerCount = 6;
    }
    // Depth is read only for volumes; otherwise the field is ignored and depth stays 1.
    if (caps2 & volumeCaps) {
        texture.type = TextureType::ThreeDimensional;
        texture.depth = atLeastOne(readU32(header + depthOffset));
    }

    if (readU32(header + pixelFormatFlagsOffset) & fourCCFlag) {
        const std::uint32_t code = readU32(header + fourCCOffset);
        if (code == fourCC("DX10"))
            return DdsHeaderResult::needsExtension;
        return selectByFourCC(code, texture) ? DdsHeaderResult::complete : DdsHeaderResult::refused;
    }
    return selectByMasks(header, texture) ? DdsHeaderResult::complete : DdsHeaderResult::refused;
}

void applyDdsExtension(const std::uint8_t (&extension)[ddsExtensionSize], TextureData& texture)
{
    // The format number is the first field of the extension. Both format fields get it, so asking
    // for sRGB changes nothing for these files; type, extent and counts stay as parseDdsHeader set
    // them.
    texture.pixelFormat = readU32(extension);
    texture.srgbPixelFormat = texture.pixelFormat;
}

} // namespace Korvel::Graphics::Raster
