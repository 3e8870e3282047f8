// What a command list records: plain records that submission translates into Vulkan commands.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

#include <variant>
#include <vector>

namespace D3D12OnVulkan {

class Resource;

struct CopyBufferCommand {
    Resource* destination;
    UINT64 destinationOffset;
    Resource* source;
    UINT64 sourceOffset;
    UINT64 byteCount;
};

struct TextureCopyPlace {
    Resource* resource;
    bool placed; // a footprint in a buffer, else a subresource of a texture
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT footprint;
    UINT subresource;
};

struct CopyTextureCommand {
    TextureCopyPlace destination;
    UINT x, y, z;
    TextureCopyPlace source;
    bool hasBox;
    D3D12_BOX box;
};

struct BarrierCommand {
    std::vector<D3D12_RESOURCE_BARRIER> barriers;
};

using RecordedCommand = std::variant<CopyBufferCommand, CopyTextureCommand, BarrierCommand>;
using CommandStream = std::vector<RecordedCommand>;

} // namespace D3D12OnVulkan
