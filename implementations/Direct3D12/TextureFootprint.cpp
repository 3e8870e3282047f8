/*
 * Computes how one mip level is laid out in a staging buffer. The level's extent is halved from
 * the base size, turned into rows of texels or blocks, and each row is padded to the pitch
 * Direct3D 12 requires. Formats without a known texel or block size give an empty result.
 */
#include "Direct3D12/TextureFootprint.hpp"

#include <algorithm>

namespace OrixD3D12 {
namespace {

constexpr UINT64 rowPitchAlignment = D3D12_TEXTURE_DATA_PITCH_ALIGNMENT;

// With alignment 256, 400 becomes 512 and 512 stays as it is.
UINT64 roundUp(UINT64 value, UINT64 alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Bytes of one 4 x 4 block for the block-compressed formats the backend transfers, else 0.
UINT blockBytesOf(orix_texture_format format)
{
    if (format >= ORIX_TEXTURE_FORMAT_BC1_TYPELESS && format <= ORIX_TEXTURE_FORMAT_BC1_UNORM_SRGB)
        return 8;
    if (format >= ORIX_TEXTURE_FORMAT_BC2_TYPELESS && format <= ORIX_TEXTURE_FORMAT_BC3_UNORM_SRGB)
        return 16;
    return 0;
}

} // namespace

bool isBlockCompressed(orix_texture_format format)
{
    return (format >= 70 && format <= 84) || (format >= 200 && format <= 209) || (format >= 230 && format <= 257);
}

UINT pixelBytesOf(orix_texture_format format)
{
    if (format >= 1 && format <= 4)
        return 16;
    if (format >= 5 && format <= 8)
        return 12;
    if (format >= 9 && format <= 22)
        return 8;
    if ((format >= 23 && format <= 35) || (format >= 37 && format <= 47) || format == 87 || format == 88 ||
        (format >= 90 && format <= 93))
        return 4;
    if ((format >= 48 && format <= 59) || format == 85 || format == 86)
        return 2;
    if (format >= 60 && format <= 65)
        return 1;
    return 0;
}

std::optional<TextureFootprint> footprintOfLevel(const orix_texture_description& description, UINT level)
{
    // Shifting a 32-bit extent by 32 or more is undefined, so such levels are refused first.
    if (level >= 32)
        return std::nullopt;
    // Halving stops at 1: a width of 5 gives 2 at level 1 and 1 at level 3.
    UINT width = std::max(description.width >> level, 1u);
    UINT height = description.type == ORIX_TEXTURE_TYPE_1D ? 1 : std::max(description.height >> level, 1u);
    const UINT depth = description.type == ORIX_TEXTURE_TYPE_3D ? std::max(description.depth >> level, 1u) : 1;

    TextureFootprint result{};
    if (isBlockCompressed(description.format)) {
        const UINT blockBytes = blockBytesOf(description.format);
        if (blockBytes == 0)
            return std::nullopt;
        // Partly filled edge blocks count as whole: a 10 x 10 BC1 level becomes 12 x 12, with 3
        // rows of 24 bytes.
        width = std::max((width + 3) / 4 * 4, 4u);
        height = std::max((height + 3) / 4 * 4, 4u);
        result.rowCount = height / 4;
        result.rowBytes = UINT64{width} / 4 * blockBytes;
    } else {
        const UINT pixelBytes = pixelBytesOf(description.format);
        if (pixelBytes == 0)
            return std::nullopt;
        result.rowCount = height;
        result.rowBytes = UINT64{width} * pixelBytes;
    }
    const UINT64 rowPitch = roundUp(result.rowBytes, rowPitchAlignment);
    // The footprint stores the pitch in 32 bits, so a larger one is refused before the cast could
    // cut it off.
    if (rowPitch > UINT32_MAX)
        return std::nullopt;
    result.footprint = {
        static_cast<DXGI_FORMAT>(description.format), width, height, depth, static_cast<UINT>(rowPitch)};
    // Each row counts with its full pitch, the last one included: 3 block rows of 24 bytes take 3
    // x 256 = 768 bytes.
    result.slicePitch = rowPitch * result.rowCount;
    result.transferSize = result.slicePitch * depth;
    return result;
}

} // namespace OrixD3D12
