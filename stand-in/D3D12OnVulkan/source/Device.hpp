// The Direct3D 12 device over one Vulkan device.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "GpuAddressSpace.hpp"
#include "SamplerCache.hpp"
#include "VulkanContext.hpp"

#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class Resource;

// Owns the Vulkan context and the caches built on it, and hands out plain references to them,
// which are valid only while the device lives. The handle counter is atomic and the list of new
// images has its own mutex, so both may be used from several threads.
class Device final : public ComObject<ID3D12Device> {
public:
    // Returns null if no Vulkan context can be made. The debug layer ends up on only if it is
    // asked for and the context has validation as well.
    static ComPointer<Device> create(bool debugLayer);

    HRESULT CreateCommandQueue(const D3D12_COMMAND_QUEUE_DESC* desc, REFIID riid, void** queue) override;
    HRESULT CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE type, REFIID riid, void** allocator) override;
    // A null list pointer is allowed and turns the call into a check of the other arguments.
    HRESULT CreateCommandList(UINT nodeMask, D3D12_COMMAND_LIST_TYPE type, ID3D12CommandAllocator* allocator,
        ID3D12PipelineState* initialState, REFIID riid, void** list) override;
    HRESULT CreateFence(UINT64 initialValue, D3D12_FENCE_FLAGS flags, REFIID riid, void** fence) override;
    HRESULT CreateHeap(const D3D12_HEAP_DESC* desc, REFIID riid, void** heap) override;
    // The optimized clear value is only a hint for faster clears; neither this call nor
    // CreatePlacedResource reads it.
    HRESULT CreateCommittedResource(const D3D12_HEAP_PROPERTIES* heapProperties, D3D12_HEAP_FLAGS heapFlags,
        const D3D12_RESOURCE_DESC* desc, D3D12_RESOURCE_STATES initialState,
        const D3D12_CLEAR_VALUE* optimizedClearValue, REFIID riid, void** resource) override;
    HRESULT CreatePlacedResource(ID3D12Heap* heap, UINT64 heapOffset, const D3D12_RESOURCE_DESC* desc,
        D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE* optimizedClearValue, REFIID riid,
        void** resource) override;
    D3D12_RESOURCE_ALLOCATION_INFO GetResourceAllocationInfo(
        UINT visibleMask, UINT count, const D3D12_RESOURCE_DESC* descs) override;
    void GetCopyableFootprints(const D3D12_RESOURCE_DESC* desc, UINT firstSubresource, UINT subresourceCount,
        UINT64 baseOffset, D3D12_PLACED_SUBRESOURCE_FOOTPRINT* layouts, UINT* rowCounts, UINT64* rowSizes,
        UINT64* totalBytes) override;
    // Answers the multisample quality query alone; other features give E_INVALIDARG.
    HRESULT CheckFeatureSupport(D3D12_FEATURE feature, void* data, UINT dataSize) override;
    // One node, which is why the creation calls that take a node mask refuse values above 1.
    UINT GetNodeCount() override { return 1; }

    HRESULT CreateDescriptorHeap(const D3D12_DESCRIPTOR_HEAP_DESC* desc, REFIID riid, void** heap) override;
    UINT GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE type) override;
    void CreateShaderResourceView(ID3D12Resource* resource, const D3D12_SHADER_RESOURCE_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CreateUnorderedAccessView(ID3D12Resource* resource, ID3D12Resource* counterResource,
        const D3D12_UNORDERED_ACCESS_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CreateConstantBufferView(
        const D3D12_CONSTANT_BUFFER_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CreateRenderTargetView(ID3D12Resource* resource, const D3D12_RENDER_TARGET_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CreateDepthStencilView(ID3D12Resource* resource, const D3D12_DEPTH_STENCIL_VIEW_DESC* desc,
        D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CreateSampler(const D3D12_SAMPLER_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination) override;
    void CopyDescriptorsSimple(UINT count, D3D12_CPU_DESCRIPTOR_HANDLE destinationStart,
        D3D12_CPU_DESCRIPTOR_HANDLE sourceStart, D3D12_DESCRIPTOR_HEAP_TYPE type) override;

    HRESULT CreateRootSignature(
        UINT nodeMask, const void* blob, SIZE_T blobSize, REFIID riid, void** rootSignature) override;
    HRESULT CreateGraphicsPipelineState(
        const D3D12_GRAPHICS_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState) override;
    HRESULT CreateComputePipelineState(
        const D3D12_COMPUTE_PIPELINE_STATE_DESC* desc, REFIID riid, void** pipelineState) override;

    VulkanContext& vulkan() { return *vulkan_; }
    GpuAddressSpace& addressSpace() { return addressSpace_; }
    SamplerCache& samplers() { return samplers_; }
    // What samplers of empty slots sample with: linear filtering, wrapping.
    VkSampler defaultSampler();
    // The first of a range of GPU descriptor handles for a shader-visible heap; never 0.
    UINT64 reserveDescriptorHandles(UINT64 size);
    // Can be false although the debug layer was requested, namely when validation is not
    // available.
    bool debugLayer() const { return debugLayer_; }

    // Images created since the last call, each handed to prepare once, under the lock that their
    // destruction takes to leave the list.
    void addNewImage(Resource& image);
    // Must run before a listed image is destroyed, because the list holds bare pointers. It waits
    // while prepareNewImages is at work, so an image cannot vanish under prepare.
    void forgetNewImage(Resource& image);
    template <class Prepare>
    void prepareNewImages(Prepare&& prepare)
    {
        // Held for the whole pass. prepare must not add or forget an image on this thread, since
        // the mutex is not recursive and would be locked twice.
        std::lock_guard lock(newImagesMutex_);
        for (Resource* image : newImages_)
            prepare(*image);
        // Reached only after the whole list has been prepared; if prepare throws, the images stay
        // listed.
        newImages_.clear();
    }

    // With the debug layer on, reports a misuse of the interface on standard error.
    [[gnu::format(printf, 2, 3)]] void reportUsageError(const char* format, ...);
    // In the attribute, 2 is the format's position, as the implicit this counts as 1. The 0 says
    // that the arguments come as a va_list and cannot be checked against the format.
    [[gnu::format(printf, 2, 0)]] void reportUsageErrorV(const char* format, std::va_list arguments);

private:
    // Private, so that devices come from create, which makes sure that the context is not null.
    Device(std::unique_ptr<VulkanContext> vulkan, bool debugLayer);

    // Must stay declared before samplers_: members are initialized in this order and destroyed in
    // reverse, so the cache is built after the context and goes before it.
    std::unique_ptr<VulkanContext> vulkan_;
    GpuAddressSpace addressSpace_;
    SamplerCache samplers_;
    // Starts at 2^48 rather than 0, which keeps the first range, like later ones, away from the
    // null handle.
    std::atomic<UINT64> nextDescriptorHandle_{UINT64(1) << 48};
    std::mutex newImagesMutex_;
    // Pointers without ownership, guarded by newImagesMutex_.
    std::vector<Resource*> newImages_;
    bool debugLayer_;
};

inline Device& deviceOf(ID3D12Device* device)
{
    // An unchecked cast: the pointer must be non-null and come from this implementation.
    return *static_cast<Device*>(device);
}

} // namespace D3D12OnVulkan
