/*
 * Checks resource descriptions and does the arithmetic on their subresources. completedDescription
 * validates a description and fills in the mip count, and the other functions count on such a
 * completed description. copyableFootprints builds on all of them: it splits each subresource
 * index into mip, layer and plane, sizes that mip in format blocks and lays the results out one
 * after another in a linear buffer.
 */
#include "Subresources.hpp"

#include <algorithm>
#include <bit>

namespace D3D12OnVulkan {

// Returns a copy in which a MipLevels of 0 has become the real count, or empty for a description
// that is refused.
std::optional<D3D12_RESOURCE_DESC> completedDescription(const D3D12_RESOURCE_DESC& desc)
{
    D3D12_RESOURCE_DESC result = desc;
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER) {
        bool valid = desc.Width > 0 && desc.Height == 1 && desc.DepthOrArraySize == 1 && desc.MipLevels == 1 &&
                     desc.Format == DXGI_FORMAT_UNKNOWN && desc.SampleDesc.Count == 1 && desc.SampleDesc.Quality == 0 &&
                     desc.Layout == D3D12_TEXTURE_LAYOUT_ROW_MAJOR;
        if (!valid)
            return std::nullopt;
        return result;
    }
    // The three texture dimensions are consecutive enumerators and buffers were handled above, so
    // this range test refuses unknown values.
    if (desc.Dimension < D3D12_RESOURCE_DIMENSION_TEXTURE1D || desc.Dimension > D3D12_RESOURCE_DIMENSION_TEXTURE3D)
        return std::nullopt;
    // The sample count must be a power of two up to 64, tested by clearing the lowest set bit: 4 &
    // 3 is 0 and passes, 6 & 5 is 4 and is refused.
    const FormatInfo* format = findFormat(desc.Format);
    // Vulkan images are at most 2^32 - 1 texels wide; the layout choice is Vulkan's own.
    if (!format || desc.Width == 0 || desc.Width > 0xFFFFFFFFu || desc.Height == 0 || desc.DepthOrArraySize == 0 ||
        desc.Layout != D3D12_TEXTURE_LAYOUT_UNKNOWN || desc.SampleDesc.Count == 0 || desc.SampleDesc.Count > 64 ||
        (desc.SampleDesc.Count & (desc.SampleDesc.Count - 1)) != 0)
        return std::nullopt;
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE1D && desc.Height != 1)
        return std::nullopt;
    if (desc.SampleDesc.Count > 1 && (desc.Dimension != D3D12_RESOURCE_DIMENSION_TEXTURE2D || desc.MipLevels > 1))
        return std::nullopt;
    // Depth counts toward the mip chain for 3D textures alone, since array layers do not shrink
    // from mip to mip.
    UINT64 largest = std::max<UINT64>(desc.Width, desc.Height);
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D)
        largest = std::max<UINT64>(largest, desc.DepthOrArraySize);
    // The bit width equals the number of halvings down to 1, plus one: 256 gives 9 levels, and so
    // does 300 (300, 150, 75, 37, 18, 9, 4, 2, 1).
    unsigned fullChain = static_cast<unsigned>(std::bit_width(largest));
    if (desc.MipLevels == 0)
        result.MipLevels = static_cast<UINT16>(desc.SampleDesc.Count > 1 ? 1 : fullChain);
    else if (desc.MipLevels > fullChain)
        return std::nullopt;
    return result;
}

// DepthOrArraySize is a depth in 3D textures, which have a single layer.
unsigned arrayLayers(const D3D12_RESOURCE_DESC& desc)
{
    return desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D || desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER
               ? 1u
               : desc.DepthOrArraySize;
}

// Expects MipLevels to be filled in; with 0 a texture would count no subresources.
unsigned subresourceCount(const D3D12_RESOURCE_DESC& desc)
{
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER)
        return 1;
    const FormatInfo* format = findFormat(desc.Format);
    return desc.MipLevels * arrayLayers(desc) * (format ? planeCount(*format) : 1u);
}

// Mips vary fastest, then layers, then planes. With 3 mips and 4 layers, subresource 17 is mip 2
// (17 % 3), layer 1 (5 % 4) and plane 1 (17 / 12). A 1D or 2D texture needs a nonzero
// DepthOrArraySize, or the layer step would divide by zero.
SubresourceAddress subresourceAddress(const D3D12_RESOURCE_DESC& desc, unsigned subresource)
{
    unsigned mips = std::max<unsigned>(desc.MipLevels, 1);
    unsigned layers = arrayLayers(desc);
    return SubresourceAddress{subresource % mips, (subresource / mips) % layers, subresource / (mips * layers)};
}

MipExtent mipExtent(const D3D12_RESOURCE_DESC& desc, unsigned mipLevel)
{
    // Halves with rounding down but stops at 1: a size of 5 is 2 at mip 1 and 1 at mip 3.
    auto shrink = [mipLevel](UINT64 size) { return static_cast<unsigned>(std::max<UINT64>(size >> mipLevel, 1)); };
    return MipExtent{shrink(desc.Width), shrink(desc.Height),
        desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D ? shrink(desc.DepthOrArraySize) : 1u};
}

// totalBytes is written on success alone; an empty result leaves it untouched.
std::optional<std::vector<CopyableFootprint>> copyableFootprints(
    const D3D12_RESOURCE_DESC& desc, unsigned first, unsigned count, UINT64 baseOffset, UINT64& totalBytes)
{
    std::optional<D3D12_RESOURCE_DESC> complete = completedDescription(desc);
    // The sum is taken in 64 bits so that a large first and count cannot wrap around and pass.
    if (!complete || static_cast<UINT64>(first) + count > subresourceCount(*complete))
        return std::nullopt;
    std::vector<CopyableFootprint> footprints;
    footprints.reserve(count);
    if (complete->Dimension == D3D12_RESOURCE_DIMENSION_BUFFER) {
        // A buffer is one row of bytes; footprint fields are 32-bit, so larger buffers have none.
        if (complete->Width > 0xFFFFFF00u)
            return std::nullopt;
        // The limit above is the largest 32-bit multiple of the 256-byte pitch alignment, so
        // rounding the width up still fits: 1000 bytes get a pitch of 1024.
        UINT width = static_cast<UINT>(complete->Width);
        // A buffer has one subresource, so count is 0 or 1 here; 0 gives an empty list and no
        // bytes.
        if (count == 1) {
            CopyableFootprint footprint{};
            footprint.layout = {baseOffset, {DXGI_FORMAT_UNKNOWN, width, 1, 1,
                                                static_cast<UINT>(alignUp(width, D3D12_TEXTURE_DATA_PITCH_ALIGNMENT))}};
            footprint.rowCount = 1;
            footprint.rowSize = width;
            footprints.push_back(footprint);
        }
        totalBytes = count == 1 ? width : 0;
        return footprints;
    }

    // Not null, since completedDescription refuses formats that findFormat does not know.
    const FormatInfo& format = *findFormat(complete->Format);
    UINT64 offset = baseOffset;
    // offset is where the next subresource may start, end is where the last one's data stops. With
    // a count of 0 both stay at baseOffset and the total is 0.
    UINT64 end = baseOffset;
    for (unsigned i = first; i < first + count; ++i) {
        SubresourceAddress address = subresourceAddress(*complete, i);
        PlaneLayout plane = planeLayout(format, address.plane);
        MipExtent extent = mipExtent(*complete, address.mipLevel);
        // Partial blocks count as whole ones: a width of 10 in blocks of 4 gives 3 blocks, and the
        // footprint's Width below becomes 12.
        UINT64 blocksWide = (extent.width + plane.blockWidth - 1) / plane.blockWidth;
        UINT64 blocksHigh = (extent.height + plane.blockHeight - 1) / plane.blockHeight;
        UINT64 rowSize = blocksWide * plane.blockBytes;
        UINT64 rowPitch = alignUp(rowSize, D3D12_TEXTURE_DATA_PITCH_ALIGNMENT);
        if (rowPitch > 0xFFFFFFFFu)
            return std::nullopt;
        offset = alignUp(offset, D3D12_TEXTURE_DATA_PLACEMENT_ALIGNMENT);

        CopyableFootprint footprint{};
        footprint.layout.Offset = offset;
        footprint.layout.Footprint.Format = plane.footprintFormat;
        footprint.layout.Footprint.Width = static_cast<UINT>(blocksWide * plane.blockWidth);
        footprint.layout.Footprint.Height = static_cast<UINT>(blocksHigh * plane.blockHeight);
        footprint.layout.Footprint.Depth = extent.depth;
        footprint.layout.Footprint.RowPitch = static_cast<UINT>(rowPitch);
        footprint.rowCount = static_cast<unsigned>(blocksHigh);
        footprint.rowSize = rowSize;
        footprints.push_back(footprint);

        UINT64 slicePitch = rowPitch * blocksHigh;
        // The last row goes without pitch padding. For 50 rows of 400 bytes at a pitch of 512, end
        // lies 512 * 49 + 400 = 25488 bytes past offset, while offset itself moves on by 25600.
        end = offset + slicePitch * (extent.depth - 1) + rowPitch * (blocksHigh - 1) + rowSize;
        offset = offset + slicePitch * extent.depth;
    }
    // Alignment gaps count too, including one between baseOffset and the first subresource.
    totalBytes = end - baseOffset;
    return footprints;
}

} // namespace D3D12OnVulkan
