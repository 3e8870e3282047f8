// The geometry of texture copies: footprint shapes, region checks and the texel region to copy.
#pragma once

#include "CommandRecords.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

#include <optional>

namespace D3D12OnVulkan {

struct FootprintShape {
    unsigned blockWidth;
    unsigned blockHeight;
    unsigned blockBytes;
    UINT64 byteSize; // from the footprint's offset to the end of its last row
};

// Empty when the footprint's format, sizes or pitch describe no whole texel rows.
std::optional<FootprintShape> footprintShape(const D3D12_SUBRESOURCE_FOOTPRINT& footprint);

// Null when the copy fits both places, else what is wrong.
const char* copyRegionProblem(const CopyTextureCommand& command);

struct CopyRegion {
    UINT sourceX, sourceY, sourceZ;
    UINT destinationX, destinationY, destinationZ;
    UINT width, height, depth; // clipped to the real extent of the texture mips involved
};
CopyRegion copyRegionOf(const CopyTextureCommand& command);

// The byte offset of texel (x, y, z) in a placed footprint.
UINT64 footprintByteOffset(const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& footprint, UINT x, UINT y, UINT z);

} // namespace D3D12OnVulkan
