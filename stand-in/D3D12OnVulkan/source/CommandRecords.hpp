// What a command list records: one plain record per command, checked when it was recorded, that
// submission translates into Vulkan commands.
#pragma once

#include "CommandStream.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "DescriptorSlot.hpp"

#include <vulkan/vulkan.h>

namespace D3D12OnVulkan {

class CommandList;
class PipelineState;
class Resource;
class RootSignature;

enum class CommandType : std::uint16_t {
    CopyBuffer,
    CopyTexture,
    Barrier,
    Resolve,
    SetPipelineState,
    SetRootSignature,
    SetDescriptorHeaps,
    SetRootTable,
    SetRootConstants,
    SetTopology,
    SetVertexBuffers,
    SetIndexBuffer,
    SetViewports,
    SetScissors,
    SetStencilReference,
    SetRenderTargets,
    ClearRenderTarget,
    ClearDepthStencil,
    Draw,
    DrawIndexed,
    Dispatch,
    ExecuteBundle,
    PresentCopy,
};

// Root arguments are kept apart for graphics and compute.
enum class BindPoint : std::uint8_t { Graphics, Compute };

struct CopyBufferCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::CopyBuffer;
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

struct CopyTextureCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::CopyTexture;
    TextureCopyPlace destination;
    UINT x, y, z;
    TextureCopyPlace source;
    bool hasBox;
    D3D12_BOX box;
};

// Followed by count D3D12_RESOURCE_BARRIERs.
struct BarrierCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::Barrier;
    UINT count;
};

struct ResolveCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::Resolve;
    Resource* destination;
    UINT destinationSubresource;
    Resource* source;
    UINT sourceSubresource;
    VkFormat format;
};

struct SetPipelineStateCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetPipelineState;
    PipelineState* pipelineState;
};

struct SetRootSignatureCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetRootSignature;
    BindPoint bindPoint;
    RootSignature* rootSignature;
};

struct SetDescriptorHeapsCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetDescriptorHeaps;
    class DescriptorHeap* resources; // CBV, SRV and UAV descriptors, or null
    class DescriptorHeap* samplers;  // or null
};

struct SetRootTableCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetRootTable;
    BindPoint bindPoint;
    UINT parameter;
    UINT64 baseDescriptor; // a GPU handle, resolved against the heaps set at execution
};

// Followed by count 32-bit values.
struct SetRootConstantsCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetRootConstants;
    BindPoint bindPoint;
    UINT parameter;
    UINT destinationOffset;
    UINT count;
};

struct SetTopologyCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetTopology;
    D3D_PRIMITIVE_TOPOLOGY topology;
};

struct VertexBufferBinding {
    VkBuffer buffer; // null for an unbound slot
    VkDeviceSize offset;
    VkDeviceSize size;
    VkDeviceSize stride;
};

// Followed by count VertexBufferBindings.
struct SetVertexBuffersCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetVertexBuffers;
    UINT startSlot;
    UINT count;
};

struct SetIndexBufferCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetIndexBuffer;
    VkBuffer buffer; // null unbinds
    VkDeviceSize offset;
    VkIndexType indexType;
};

// Followed by count D3D12_VIEWPORTs.
struct SetViewportsCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetViewports;
    UINT count;
};

// Followed by count D3D12_RECTs.
struct SetScissorsCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetScissors;
    UINT count;
};

struct SetStencilReferenceCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetStencilReference;
    UINT reference;
};

// Followed by the render targets' descriptors, then the depth stencil's when there is one: the
// descriptors as they were when the targets were set.
struct SetRenderTargetsCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::SetRenderTargets;
    UINT count;
    bool hasDepthStencil;
};

// Followed by rectCount D3D12_RECTs (none: the whole view).
struct ClearRenderTargetCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::ClearRenderTarget;
    DescriptorSlot view;
    FLOAT color[4];
    UINT rectCount;
};

// Followed by rectCount D3D12_RECTs.
struct ClearDepthStencilCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::ClearDepthStencil;
    DescriptorSlot view;
    VkImageAspectFlags aspects;
    FLOAT depth;
    UINT8 stencil;
    UINT rectCount;
};

struct DrawCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::Draw;
    UINT vertexCount;
    UINT instanceCount;
    UINT firstVertex;
    UINT firstInstance;
};

struct DrawIndexedCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::DrawIndexed;
    UINT indexCount;
    UINT instanceCount;
    UINT firstIndex;
    INT vertexOffset;
    UINT firstInstance;
};

struct DispatchCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::Dispatch;
    UINT x, y, z;
};

struct ExecuteBundleCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::ExecuteBundle;
    CommandList* bundle;
};

// Swap chains: the back buffer copied into the window's image, which is left for presenting.
struct PresentCopyCommand : CommandHeader {
    static constexpr CommandType commandType = CommandType::PresentCopy;
    Resource* backBuffer;
    VkImage image;
    VkExtent2D extent;
};

} // namespace D3D12OnVulkan
