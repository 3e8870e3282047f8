/*
 * Works out whether a texture copy fits and which texels it moves, with each side being either a
 * mip of a resource or a footprint placed in a buffer. Both kinds are reduced to one block shape
 * and extent, so the checks and the clipping share the same arithmetic. A footprint must have
 * passed footprintShape before it reaches the other functions, since they dereference its result
 * unchecked. Likewise copyRegionOf repeats none of copyRegionProblem's checks and relies on a copy
 * that passed them.
 */
#include "CopyRegions.hpp"

#include "FormatTable.hpp"
#include "Resource.hpp"
#include "Subresources.hpp"

#include <algorithm>

namespace D3D12OnVulkan {
namespace {

// One side of a copy: its texel block shape and its extent, both the real one and the one
// rounded up to whole blocks.
struct PlaceExtent {
    unsigned blockWidth, blockHeight, blockBytes;
    unsigned width, height, depth;
    // Bounds checks use the padded size and clipping uses the real one. A 6x6 mip with 4x4 blocks
    // has a padded size of 8x8.
    unsigned paddedWidth, paddedHeight;
};

unsigned roundUp(unsigned value, unsigned multiple)
{
    return static_cast<unsigned>(alignUp(value, multiple));
}

PlaceExtent extentOf(const TextureCopyPlace& place)
{
    if (place.placed) {
        const D3D12_SUBRESOURCE_FOOTPRINT& footprint = place.footprint.Footprint;
        FootprintShape shape = *footprintShape(footprint);
        // Real and padded sizes are equal here because footprintShape accepts only widths and
        // heights that are whole blocks.
        return PlaceExtent{shape.blockWidth, shape.blockHeight, shape.blockBytes, footprint.Width, footprint.Height,
            footprint.Depth, footprint.Width, footprint.Height};
    }
    const D3D12_RESOURCE_DESC& desc = place.resource->desc();
    SubresourceAddress address = subresourceAddress(desc, place.subresource);
    PlaneLayout plane = planeLayout(*place.resource->format(), address.plane);
    MipExtent mip = mipExtent(desc, address.mipLevel);
    return PlaceExtent{plane.blockWidth, plane.blockHeight, plane.blockBytes, mip.width, mip.height, mip.depth,
        roundUp(mip.width, plane.blockWidth), roundUp(mip.height, plane.blockHeight)};
}

// Half-open: right, bottom and back lie one past the last texel, so a size is a plain difference.
struct Box {
    UINT left, top, front, right, bottom, back;
};

Box sourceBoxOf(const CopyTextureCommand& command, const PlaceExtent& source)
{
    if (command.hasBox)
        return Box{command.box.left, command.box.top, command.box.front, command.box.right, command.box.bottom,
            command.box.back};
    // Without a box the whole padded source is taken, so partly filled edge blocks are included.
    return Box{0, 0, 0, source.paddedWidth, source.paddedHeight, source.depth};
}

} // namespace

std::optional<FootprintShape> footprintShape(const D3D12_SUBRESOURCE_FOOTPRINT& footprint)
{
    const FormatInfo* format = findFormat(footprint.Format);
    if (!format)
        return std::nullopt;
    PlaneLayout plane = planeLayout(*format, 0);
    // A combined depth-stencil format names its depth plane where that plane has the format's
    // texel size (the 32-bit D24S8 family); the 64-bit D32S8 family has no such single plane.
    if (format->kind == FormatKind::DepthStencil && plane.blockBytes != format->blockBytes)
        return std::nullopt;
    // Refusing zero sizes also keeps Depth - 1 and rows - 1 below from wrapping around.
    if (footprint.Width == 0 || footprint.Height == 0 || footprint.Depth == 0 || footprint.Width % plane.blockWidth ||
        footprint.Height % plane.blockHeight || footprint.RowPitch % plane.blockBytes)
        return std::nullopt;
    UINT64 rowSize = UINT64(footprint.Width / plane.blockWidth) * plane.blockBytes;
    UINT64 rows = footprint.Height / plane.blockHeight;
    if (footprint.RowPitch < rowSize)
        return std::nullopt;
    UINT64 slicePitch = UINT64(footprint.RowPitch) * rows;
    // The last slice counts only up to the end of its last row, without trailing pitch padding.
    // For 8x8x2 texels in 4x4 blocks of 8 bytes at a row pitch of 256, rowSize is 16, rows is 2
    // and slicePitch is 512, giving 512 + 256 + 16 = 784.
    UINT64 byteSize = slicePitch * (footprint.Depth - 1) + UINT64(footprint.RowPitch) * (rows - 1) + rowSize;
    return FootprintShape{plane.blockWidth, plane.blockHeight, plane.blockBytes, byteSize};
}

const char* copyRegionProblem(const CopyTextureCommand& command)
{
    auto samples = [](const TextureCopyPlace& place) {
        // A placed footprint counts as single-sampled, so a multisampled texture is refused
        // against one.
        return place.placed ? 1u : place.resource->desc().SampleDesc.Count;
    };
    if (samples(command.source) != samples(command.destination))
        return "multisampled textures copy only to textures of the same sample count.";
    PlaceExtent source = extentOf(command.source);
    PlaceExtent destination = extentOf(command.destination);
    // Only the block shape and size are compared, so different formats pass when these agree.
    if (source.blockWidth != destination.blockWidth || source.blockHeight != destination.blockHeight ||
        source.blockBytes != destination.blockBytes)
        return "source and destination formats differ in texel block size.";
    Box box = sourceBoxOf(command, source);
    // Must come before the sizes are computed below, where an inverted box would wrap around.
    if (box.left >= box.right || box.top >= box.bottom || box.front >= box.back)
        return "the source box is empty.";
    if (box.right > source.paddedWidth || box.bottom > source.paddedHeight || box.back > source.depth)
        return "the source box passes the edge of the source.";
    if (box.left % source.blockWidth || box.top % source.blockHeight || command.x % source.blockWidth ||
        command.y % source.blockHeight)
        return "the region does not start on a texel block.";
    // 64-bit sizes keep the sums with command.x, y and z from wrapping past the edge test.
    UINT64 width = box.right - box.left, height = box.bottom - box.top, depth = box.back - box.front;
    if (command.x + width > destination.paddedWidth || command.y + height > destination.paddedHeight ||
        command.z + depth > destination.depth)
        return "the region passes the edge of the destination.";
    return nullptr;
}

CopyRegion copyRegionOf(const CopyTextureCommand& command)
{
    PlaceExtent source = extentOf(command.source);
    PlaceExtent destination = extentOf(command.destination);
    Box box = sourceBoxOf(command, source);
    UINT width = box.right - box.left, height = box.bottom - box.top, depth = box.back - box.front;
    // Whole blocks may cover texels past a small mip's edge; Vulkan copies only the real texels.
    for (const auto& [place, extent, x, y, z] : {std::tuple{&command.source, source, box.left, box.top, box.front},
             std::tuple{&command.destination, destination, command.x, command.y, command.z}}) {
        if (place->placed)
            continue;
        // The inner min stops the subtraction from wrapping when the start lies past the real
        // edge; the size then becomes 0. With a real width of 6, x = 4 and width 4, the result is
        // min(4, 6 - 4) = 2. Both sides narrow the same size, so the smaller remainder wins.
        width = std::min(width, extent.width - std::min(extent.width, x));
        height = std::min(height, extent.height - std::min(extent.height, y));
        depth = std::min(depth, extent.depth - std::min(extent.depth, z));
    }
    return CopyRegion{box.left, box.top, box.front, command.x, command.y, command.z, width, height, depth};
}

UINT64 footprintByteOffset(const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& footprint, UINT x, UINT y, UINT z)
{
    FootprintShape shape = *footprintShape(footprint.Footprint);
    UINT64 rowPitch = footprint.Footprint.RowPitch;
    // Rows are counted in blocks, so a slice of 8 texel rows in 4x4 blocks spans two row pitches.
    UINT64 slicePitch = rowPitch * (footprint.Footprint.Height / shape.blockHeight);
    // The divisions round down to the block holding the texel. With 4x4 blocks of 8 bytes, row
    // pitch 256 and slice pitch 512, texel (4, 4, 1) lies 512 + 256 + 8 = 776 bytes past Offset.
    return footprint.Offset + z * slicePitch + (y / shape.blockHeight) * rowPitch +
           UINT64(x / shape.blockWidth) * shape.blockBytes;
}

} // namespace D3D12OnVulkan
