// Resource descriptions: their checks, their subresources and the placed footprints of copies.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"
#include "FormatTable.hpp"

#include <optional>
#include <vector>

namespace D3D12OnVulkan {

struct SubresourceAddress {
    unsigned mipLevel;
    unsigned arraySlice;
    unsigned plane;
};

// The description with a full mip chain filled in for MipLevels 0; empty when the description
// cannot be created (bad sizes, unknown format, layouts this layer does not offer).
std::optional<D3D12_RESOURCE_DESC> completedDescription(const D3D12_RESOURCE_DESC& desc);

unsigned arrayLayers(const D3D12_RESOURCE_DESC& desc);
unsigned subresourceCount(const D3D12_RESOURCE_DESC& desc);
SubresourceAddress subresourceAddress(const D3D12_RESOURCE_DESC& desc, unsigned subresource);

struct MipExtent {
    unsigned width;
    unsigned height;
    unsigned depth;
};
MipExtent mipExtent(const D3D12_RESOURCE_DESC& desc, unsigned mipLevel);

struct CopyableFootprint {
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout;
    unsigned rowCount;
    UINT64 rowSize;
};

// Footprints of count subresources from first, packed from baseOffset; empty for bad arguments.
std::optional<std::vector<CopyableFootprint>> copyableFootprints(
    const D3D12_RESOURCE_DESC& desc, unsigned first, unsigned count, UINT64 baseOffset, UINT64& totalBytes);

constexpr UINT64 alignUp(UINT64 value, UINT64 alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// offset + size <= limit, without overflow.
constexpr bool fitsWithin(UINT64 offset, UINT64 size, UINT64 limit)
{
    return offset <= limit && size <= limit - offset;
}

} // namespace D3D12OnVulkan
