// A graphics command list: checks each command as it is recorded and keeps it in a stream.
#pragma once

#include "ComObject.hpp"
#include "CommandAllocator.hpp"
#include "CommandRecords.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

namespace D3D12OnVulkan {

class DescriptorHeap;
class Device;
class Resource;
class RootSignature;

class CommandList final : public ComObject<ID3D12GraphicsCommandList> {
public:
    static ComPointer<CommandList> create(
        Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator, ID3D12PipelineState* initialState);

    D3D12_COMMAND_LIST_TYPE GetType() override { return type_; }
    HRESULT Close() override;
    HRESULT Reset(ID3D12CommandAllocator* allocator, ID3D12PipelineState* initialState) override;
    void CopyBufferRegion(ID3D12Resource* destination, UINT64 destinationOffset, ID3D12Resource* source,
        UINT64 sourceOffset, UINT64 byteCount) override;
    void CopyTextureRegion(const D3D12_TEXTURE_COPY_LOCATION* destination, UINT x, UINT y, UINT z,
        const D3D12_TEXTURE_COPY_LOCATION* source, const D3D12_BOX* sourceBox) override;
    void ResourceBarrier(UINT count, const D3D12_RESOURCE_BARRIER* barriers) override;
    void ResolveSubresource(ID3D12Resource* destination, UINT destinationSubresource, ID3D12Resource* source,
        UINT sourceSubresource, DXGI_FORMAT format) override;

    void SetPipelineState(ID3D12PipelineState* pipelineState) override;
    void SetGraphicsRootSignature(ID3D12RootSignature* rootSignature) override;
    void SetComputeRootSignature(ID3D12RootSignature* rootSignature) override;
    void SetDescriptorHeaps(UINT count, ID3D12DescriptorHeap* const* heaps) override;
    void SetGraphicsRootDescriptorTable(UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor) override;
    void SetComputeRootDescriptorTable(UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor) override;
    void SetGraphicsRoot32BitConstants(
        UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset) override;
    void SetComputeRoot32BitConstants(
        UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset) override;

    void IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY topology) override;
    void IASetVertexBuffers(UINT startSlot, UINT count, const D3D12_VERTEX_BUFFER_VIEW* views) override;
    void IASetIndexBuffer(const D3D12_INDEX_BUFFER_VIEW* view) override;
    void RSSetViewports(UINT count, const D3D12_VIEWPORT* viewports) override;
    void RSSetScissorRects(UINT count, const D3D12_RECT* rects) override;
    void OMSetStencilRef(UINT stencilReference) override;
    void OMSetRenderTargets(UINT renderTargetCount, const D3D12_CPU_DESCRIPTOR_HANDLE* renderTargets,
        BOOL singleHandleToDescriptorRange, const D3D12_CPU_DESCRIPTOR_HANDLE* depthStencil) override;
    void ClearRenderTargetView(D3D12_CPU_DESCRIPTOR_HANDLE renderTarget, const FLOAT color[4], UINT rectCount,
        const D3D12_RECT* rects) override;
    void ClearDepthStencilView(D3D12_CPU_DESCRIPTOR_HANDLE depthStencil, D3D12_CLEAR_FLAGS flags, FLOAT depth,
        UINT8 stencil, UINT rectCount, const D3D12_RECT* rects) override;

    void DrawInstanced(UINT vertexCountPerInstance, UINT instanceCount, UINT startVertex, UINT startInstance) override;
    void DrawIndexedInstanced(
        UINT indexCountPerInstance, UINT instanceCount, UINT startIndex, INT baseVertex, UINT startInstance) override;
    void Dispatch(UINT groupsX, UINT groupsY, UINT groupsZ) override;
    void ExecuteBundle(ID3D12GraphicsCommandList* bundle) override;

    bool isClosed() const { return closed_; }
    bool isFaulty() const { return faulty_; }
    const CommandStream& commands() const { return commands_; }

private:
    CommandList(Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator);
    ~CommandList() override;

    // Which list types take a command.
    enum Types : unsigned {
        direct = 1u << D3D12_COMMAND_LIST_TYPE_DIRECT,
        bundle = 1u << D3D12_COMMAND_LIST_TYPE_BUNDLE,
        compute = 1u << D3D12_COMMAND_LIST_TYPE_COMPUTE,
        copy = 1u << D3D12_COMMAND_LIST_TYPE_COPY,
        drawing = direct | bundle,
        computing = direct | bundle | compute,
        anyList = direct | bundle | compute | copy,
    };

    // False (with a report) when the list cannot take commands now or of this kind. Commands
    // that lists of the type do not take also make the list faulty.
    bool canRecord(const char* command, unsigned types = direct | compute | copy);
    void resetRecordingState();
    // The buffer a GPU address lies in, with the offset; false (and the list faulty) when the
    // bytes from the address do not lie in one buffer.
    bool resolveBuffer(const char* command, UINT64 address, UINT64 size, VkBuffer& buffer, VkDeviceSize& offset);
    void setRootTable(BindPoint bindPoint, UINT parameter, UINT64 baseDescriptor, const char* command);
    void setRootConstants(
        BindPoint bindPoint, UINT parameter, UINT count, const void* values, UINT offset, const char* command);
    // Marks the list as faulty: Close fails, as the list cannot be executed.
    [[gnu::format(printf, 2, 3)]] void fail(const char* format, ...);
    bool checkCopyPlace(const D3D12_TEXTURE_COPY_LOCATION* location, const char* role, TextureCopyPlace& place);

    Device& device();

    ComPointer<ID3D12Device> device_;
    D3D12_COMMAND_LIST_TYPE type_;
    ComPointer<CommandAllocator> allocator_;
    bool closed_ = false;
    bool faulty_ = false;
    CommandStream commands_;

    // What recording checks later commands against.
    RootSignature* rootSignatures_[2] = {};
    DescriptorHeap* heaps_[2] = {}; // CBV, SRV and UAV descriptors; samplers
    bool heapsSet_ = false;
    struct ResolvedBuffer {
        Resource* resource = nullptr;
        UINT64 address = 0;
        UINT64 size = 0;
    };
    ResolvedBuffer lastBuffer_; // spares address look-ups for the buffer used last
};

inline CommandList* commandListOf(ID3D12CommandList* list)
{
    return static_cast<CommandList*>(list);
}

} // namespace D3D12OnVulkan
