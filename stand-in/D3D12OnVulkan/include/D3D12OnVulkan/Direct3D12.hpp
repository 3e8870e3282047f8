// The Direct3D 12 surface that the driver's backend uses: interfaces and entry functions over the
// records of the headers below. Only this subset exists; it runs on Vulkan.
#pragma once

#include "D3D12OnVulkan/D3DCommon.hpp"
#include "D3D12OnVulkan/Direct3D12Pipeline.hpp"
#include "D3D12OnVulkan/Direct3D12Resources.hpp"
#include "D3D12OnVulkan/Direct3D12RootSignature.hpp"
#include "D3D12OnVulkan/Direct3D12Views.hpp"

// Declares the abstract interfaces through which a caller creates GPU objects, records work and
// submits it. Control starts at D3D12CreateDevice: the device makes queues, allocators, lists,
// resources and pipelines, each returned through an interface id and a void pointer that must
// agree. Views are written into descriptor heaps through CPU handles, and command lists reach them
// through GPU handles. A list is recorded, closed and handed to a queue, and a fence signalled on
// that queue tells when its work is done. The debug layer has to be enabled before the device is
// created.
struct ID3D12Object : IUnknown {
    D3D12ON_VULKAN_INTERFACE(ID3D12Object, IUnknown)
};

// Comes from D3D12GetDebugInterface rather than from a device, because the switch must be thrown
// before a device exists.
struct ID3D12Debug : IUnknown {
    D3D12ON_VULKAN_INTERFACE(ID3D12Debug, IUnknown)
    // Turns the validation layer on for every device created afterwards.
    virtual void EnableDebugLayer() = 0;
};

// A 64-bit counter that orders CPU and GPU work. After a queue's Signal with 7, a completed value
// of 7 or more means that everything submitted to that queue before the signal has finished, so
// its allocators and upload memory may be reused.
struct ID3D12Fence : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12Fence, ID3D12Object)
    virtual UINT64 GetCompletedValue() = 0;
    // A null event makes the call block until the value is reached.
    virtual HRESULT SetEventOnCompletion(UINT64 value, HANDLE event) = 0;
    // Sets the value from the CPU side, whereas ID3D12CommandQueue::Signal takes effect in queue
    // order, after the work ahead of it.
    virtual HRESULT Signal(UINT64 value) = 0;
};

// Memory that CreatePlacedResource divides up by offset. Placed resources may overlap; an aliasing
// barrier then marks the change from one to the other.
struct ID3D12Heap : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12Heap, ID3D12Object)
    virtual D3D12_HEAP_DESC GetDesc() = 0;
};

// A buffer or a texture. Subresources are numbered mip first, then layer: mip + layer * MipLevels,
// so with 4 mips, mip 1 of layer 2 is 1 + 2 * 4 = 9. A buffer has only subresource 0.
struct ID3D12Resource : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12Resource, ID3D12Object)
    virtual HRESULT Map(UINT subresource, const D3D12_RANGE* readRange, void** data) = 0;
    // By Direct3D 12's rules a null range says that the whole subresource may have been written,
    // and a range whose End equals its Begin says that nothing was.
    virtual void Unmap(UINT subresource, const D3D12_RANGE* writtenRange) = 0;
    virtual D3D12_RESOURCE_DESC GetDesc() = 0;
    // Buffers only; textures answer 0.
    virtual D3D12_GPU_VIRTUAL_ADDRESS GetGPUVirtualAddress() = 0;
};

struct ID3D12PipelineState : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12PipelineState, ID3D12Object)
};

struct ID3D12RootSignature : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12RootSignature, ID3D12Object)
};

// An array of descriptors addressed from two sides: CPU handles to write views, GPU handles to
// bind tables. Slot n lies n increments after the start; with an increment of 32, slot 3 is 96
// past it. Ask the device for the increment instead of assuming one.
struct ID3D12DescriptorHeap : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12DescriptorHeap, ID3D12Object)
    virtual D3D12_DESCRIPTOR_HEAP_DESC GetDesc() = 0;
    virtual D3D12_CPU_DESCRIPTOR_HANDLE GetCPUDescriptorHandleForHeapStart() = 0;
    // Shader-visible heaps only; other heaps answer 0.
    virtual D3D12_GPU_DESCRIPTOR_HANDLE GetGPUDescriptorHandleForHeapStart() = 0;
};

// Holds the memory behind recorded commands. Reset it only once the GPU has finished the lists
// recorded from it, which a fence can tell; a list itself may be reset as soon as it has been
// submitted.
struct ID3D12CommandAllocator : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12CommandAllocator, ID3D12Object)
    virtual HRESULT Reset() = 0;
};

struct ID3D12CommandList : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12CommandList, ID3D12Object)
    virtual D3D12_COMMAND_LIST_TYPE GetType() = 0;
};

// Calls here only record; the GPU acts when a queue executes the closed list. Most return nothing,
// so Direct3D 12 reports recording mistakes through the result of Close, which should therefore be
// checked.
struct ID3D12GraphicsCommandList : ID3D12CommandList {
    D3D12ON_VULKAN_INTERFACE(ID3D12GraphicsCommandList, ID3D12CommandList)
    virtual HRESULT Close() = 0;
    // The list must be closed first. State set in the previous recording does not carry over, so
    // root signature, heaps, targets and viewports have to be set again.
    virtual HRESULT Reset(ID3D12CommandAllocator* allocator, ID3D12PipelineState* initialState) = 0;
    virtual void CopyBufferRegion(ID3D12Resource* destination, UINT64 destinationOffset, ID3D12Resource* source,
        UINT64 sourceOffset, UINT64 byteCount) = 0;
    // x, y and z place the copy in the destination, while the box selects from the source; a null
    // box takes the whole source subresource. Uploads name a placed footprint in a buffer as the
    // source and a subresource index as the destination.
    virtual void CopyTextureRegion(const D3D12_TEXTURE_COPY_LOCATION* destination, UINT x, UINT y, UINT z,
        const D3D12_TEXTURE_COPY_LOCATION* source, const D3D12_BOX* sourceBox) = 0;
    virtual void ResourceBarrier(UINT count, const D3D12_RESOURCE_BARRIER* barriers) = 0;
    // Averages a multisampled source into a single-sampled destination; they must be in the
    // RESOLVE_SOURCE and RESOLVE_DEST states.
    virtual void ResolveSubresource(ID3D12Resource* destination, UINT destinationSubresource, ID3D12Resource* source,
        UINT sourceSubresource, DXGI_FORMAT format) = 0;

    virtual void SetPipelineState(ID3D12PipelineState* pipelineState) = 0;
    // Graphics and compute keep separate root signatures and arguments. Set the signature before
    // its tables and constants, since changing it invalidates the arguments already set for that
    // side.
    virtual void SetGraphicsRootSignature(ID3D12RootSignature* rootSignature) = 0;
    virtual void SetComputeRootSignature(ID3D12RootSignature* rootSignature) = 0;
    // At most one heap of each shader-visible type; tables set later name descriptors in them.
    virtual void SetDescriptorHeaps(UINT count, ID3D12DescriptorHeap* const* heaps) = 0;
    virtual void SetGraphicsRootDescriptorTable(
        UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor) = 0;
    virtual void SetComputeRootDescriptorTable(UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor) = 0;
    // Both count and destinationOffset are in 32-bit values, not bytes: a 4x4 float matrix has a
    // count of 16, and a value placed after it has offset 16.
    virtual void SetGraphicsRoot32BitConstants(
        UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset) = 0;
    virtual void SetComputeRoot32BitConstants(
        UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset) = 0;

    // Must belong to the class named by the pipeline's PrimitiveTopologyType; a triangle list or
    // strip needs the TRIANGLE type.
    virtual void IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY topology) = 0;
    virtual void IASetVertexBuffers(UINT startSlot, UINT count, const D3D12_VERTEX_BUFFER_VIEW* views) = 0;
    virtual void IASetIndexBuffer(const D3D12_INDEX_BUFFER_VIEW* view) = 0;
    virtual void RSSetViewports(UINT count, const D3D12_VIEWPORT* viewports) = 0;
    // Direct3D 12 has no switch for the scissor test, so a list that sets a viewport but no
    // rectangle draws nothing.
    virtual void RSSetScissorRects(UINT count, const D3D12_RECT* rects) = 0;
    virtual void OMSetStencilRef(UINT stencilReference) = 0;
    // The descriptors are read at once; their handles may be reused after the call.
    virtual void OMSetRenderTargets(UINT renderTargetCount, const D3D12_CPU_DESCRIPTOR_HANDLE* renderTargets,
        BOOL singleHandleToDescriptorRange, const D3D12_CPU_DESCRIPTOR_HANDLE* depthStencil) = 0;
    // A count of 0 with null rects clears the whole view. The resource must be in the
    // RENDER_TARGET state.
    virtual void ClearRenderTargetView(
        D3D12_CPU_DESCRIPTOR_HANDLE renderTarget, const FLOAT color[4], UINT rectCount, const D3D12_RECT* rects) = 0;
    virtual void ClearDepthStencilView(D3D12_CPU_DESCRIPTOR_HANDLE depthStencil, D3D12_CLEAR_FLAGS flags, FLOAT depth,
        UINT8 stencil, UINT rectCount, const D3D12_RECT* rects) = 0;

    virtual void DrawInstanced(
        UINT vertexCountPerInstance, UINT instanceCount, UINT startVertex, UINT startInstance) = 0;
    // baseVertex is signed and is added to each index after it is read: index 5 with a base of 100
    // fetches vertex 105. This lets several meshes share one vertex buffer without rewriting their
    // indices.
    virtual void DrawIndexedInstanced(
        UINT indexCountPerInstance, UINT instanceCount, UINT startIndex, INT baseVertex, UINT startInstance) = 0;
    virtual void Dispatch(UINT groupsX, UINT groupsY, UINT groupsZ) = 0;
    // Runs a closed bundle's commands as if they were recorded here.
    virtual void ExecuteBundle(ID3D12GraphicsCommandList* bundle) = 0;
};

struct ID3D12CommandQueue : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12CommandQueue, ID3D12Object)
    virtual void ExecuteCommandLists(UINT count, ID3D12CommandList* const* lists) = 0;
    virtual HRESULT Signal(ID3D12Fence* fence, UINT64 value) = 0;
    // Makes the queue wait on the GPU side; the calling thread goes on. To block the CPU use
    // SetEventOnCompletion.
    virtual HRESULT Wait(ID3D12Fence* fence, UINT64 value) = 0;
    virtual D3D12_COMMAND_QUEUE_DESC GetDesc() = 0;
};

struct ID3D12Device : ID3D12Object {
    D3D12ON_VULKAN_INTERFACE(ID3D12Device, ID3D12Object)
    virtual HRESULT CreateCommandQueue(const D3D12_COMMAND_QUEUE_DESC* desc, REFIID riid, void** queue) = 0;
    virtual HRESULT CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE type, REFIID riid, void** allocator) = 0;
    // The new list is already open for recording, so it must be closed before its first Reset.
    virtual HRESULT CreateCommandList(UINT nodeMask, D3D12_COMMAND_LIST_TYPE type, ID3D12CommandAllocator* allocator,
        ID3D12PipelineState* initialState, REFIID riid, void** list) = 0;
    virtual HRESULT CreateFence(UINT64 initialValue, D3D12_FENCE_FLAGS flags, REFIID riid, void** fence) = 0;
    virtual HRESULT CreateHeap(const D3D12_HEAP_DESC* desc, REFIID riid, void** heap) = 0;
    // Creates the resource together with a heap of its own. Direct3D 12 requires GENERIC_READ as
    // the initial state on upload heaps and COPY_DEST on readback heaps.
    virtual HRESULT CreateCommittedResource(const D3D12_HEAP_PROPERTIES* heapProperties, D3D12_HEAP_FLAGS heapFlags,
        const D3D12_RESOURCE_DESC* desc, D3D12_RESOURCE_STATES initialState,
        const D3D12_CLEAR_VALUE* optimizedClearValue, REFIID riid, void** resource) = 0;
    // heapOffset must be a multiple of the alignment that GetResourceAllocationInfo reports, and
    // the reported size must fit in the rest of the heap.
    virtual HRESULT CreatePlacedResource(ID3D12Heap* heap, UINT64 heapOffset, const D3D12_RESOURCE_DESC* desc,
        D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE* optimizedClearValue, REFIID riid,
        void** resource) = 0;
    virtual D3D12_RESOURCE_ALLOCATION_INFO GetResourceAllocationInfo(
        UINT visibleMask, UINT count, const D3D12_RESOURCE_DESC* descs) = 0;
    // Computes how subresources are laid out in a buffer for copies. The arrays need
    // subresourceCount elements, and outputs that are not wanted may be null. rowSizes holds the
    // bytes actually used in a row, which can be less than RowPitch, so copy row by row.
    virtual void GetCopyableFootprints(const D3D12_RESOURCE_DESC* desc, UINT firstSubresource, UINT subresourceCount,
        UINT64 baseOffset, D3D12_PLACED_SUBRESOURCE_FOOTPRINT* layouts, UINT* rowCounts, UINT64* rowSizes,
        UINT64* totalBytes) = 0;
    // data is read and written: the caller fills in the question, and the answer comes back in the
    // same record. dataSize must be that record's size.
    virtual HRESULT CheckFeatureSupport(D3D12_FEATURE feature, void* data, UINT dataSize) = 0;
    virtual UINT GetNodeCount() = 0;

    virtual HRESULT CreateDescriptorHeap(const D3D12_DESCRIPTOR_HEAP_DESC* desc, REFIID riid, void** heap) = 0;
    // The distance between two descriptors of a heap type, in the bytes that handles count.
    virtual UINT GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE type) = 0;
    // A null resource writes a null descriptor, which shaders read as zeros.
    virtual void CreateShaderResourceView(ID3D12Resource* resource, const D3D12_SHADER_RESOURCE_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    virtual void CreateUnorderedAccessView(ID3D12Resource* resource, ID3D12Resource* counterResource,
        const D3D12_UNORDERED_ACCESS_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    virtual void CreateConstantBufferView(
        const D3D12_CONSTANT_BUFFER_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    // A null description views mip 0 of every layer in the resource's format.
    virtual void CreateRenderTargetView(ID3D12Resource* resource, const D3D12_RENDER_TARGET_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    virtual void CreateDepthStencilView(ID3D12Resource* resource, const D3D12_DEPTH_STENCIL_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    virtual void CreateSampler(const D3D12_SAMPLER_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) = 0;
    // Source and destination ranges must not overlap, and the source should lie in a heap that is
    // not shader-visible, as CPU reads from visible heaps are not allowed.
    virtual void CopyDescriptorsSimple(UINT count, D3D12_CPU_DESCRIPTOR_HANDLE destinationStart,
        D3D12_CPU_DESCRIPTOR_HANDLE sourceStart, D3D12_DESCRIPTOR_HEAP_TYPE type) = 0;

    // blob: what D3D12SerializeRootSignature produced.
    virtual HRESULT CreateRootSignature(
        UINT nodeMask, const void* blob, SIZE_T blobSize, REFIID riid, void** rootSignature) = 0;
    virtual HRESULT CreateGraphicsPipelineState(
        const D3D12_GRAPHICS_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState) = 0;
    virtual HRESULT CreateComputePipelineState(
        const D3D12_COMPUTE_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState) = 0;
};

// adapter must be null (the first Vulkan device is used).
HRESULT D3D12CreateDevice(IUnknown* adapter, D3D_FEATURE_LEVEL minimumFeatureLevel, REFIID riid, void** device);
// Succeeds exactly when the Vulkan validation layer is installed.
HRESULT D3D12GetDebugInterface(REFIID riid, void** debug);
