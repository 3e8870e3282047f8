// A resource: a Vulkan buffer or image bound to a range of a heap.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"
#include "FormatTable.hpp"
#include "Heap.hpp"

#include <vulkan/vulkan.h>

#include <mutex>
#include <vector>

namespace D3D12OnVulkan {

class Device;

// One Vulkan view of an image: which format, aspects, components and subresources it shows, and
// what it is used for.
struct ImageViewKey {
    VkImageViewType type;
    VkFormat format;
    VkImageAspectFlags aspects;
    VkComponentMapping components;
    std::uint32_t firstMip, mipCount, firstLayer, layerCount;
    VkImageUsageFlags usage;
};

// Size and alignment of a resource as heaps see it, and the memory types it may live in.
struct ResourceRequirements {
    D3D12_RESOURCE_ALLOCATION_INFO info;
    std::uint32_t memoryTypes;
};

// Fails for descriptions this device cannot create.
HRESULT resourceRequirements(Device& device, const D3D12_RESOURCE_DESC& desc, ResourceRequirements& requirements);

class Resource final : public ComObject<ID3D12Resource> {
public:
    // alsoViewedAs: a second Vulkan format the image's views may take.
    static HRESULT createCommitted(Device& device, const D3D12_HEAP_PROPERTIES& heapProperties,
        D3D12_HEAP_FLAGS heapFlags, const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES initialState,
        ComPointer<Resource>& resource, VkFormat alsoViewedAs = VK_FORMAT_UNDEFINED);
    static HRESULT createPlaced(Device& device, Heap& heap, UINT64 heapOffset, const D3D12_RESOURCE_DESC& desc,
        D3D12_RESOURCE_STATES initialState, ComPointer<Resource>& resource);

    HRESULT Map(UINT subresource, const D3D12_RANGE* readRange, void** data) override;
    void Unmap(UINT subresource, const D3D12_RANGE* writtenRange) override;
    D3D12_RESOURCE_DESC GetDesc() override { return desc_; }
    D3D12_GPU_VIRTUAL_ADDRESS GetGPUVirtualAddress() override { return gpuAddress_; }

    const D3D12_RESOURCE_DESC& desc() const { return desc_; }
    bool isBuffer() const { return desc_.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER; }
    VkBuffer buffer() const { return buffer_; }
    VkImage image() const { return image_; }
    // Null for buffers.
    const FormatInfo* format() const { return format_; }
    // The Vulkan format the image was created with, and whether views may choose another of its class.
    VkFormat vulkanFormat() const { return vulkanFormat_; }
    bool mutableFormat() const { return mutableFormat_; }
    VkImageUsageFlags imageUsage() const { return imageUsage_; }
    // The image aspect of a plane, and all of them; typeless formats created for depth stencils
    // hold depth, not colour.
    VkImageAspectFlags planeAspect(unsigned plane) const;
    VkImageAspectFlags allAspects() const;
    // A view of the image, made on first use and kept as long as the resource; null when Vulkan
    // refuses it.
    VkImageView imageView(const ImageViewKey& key);
    unsigned subresourceCount() const { return static_cast<unsigned>(states_.size()); }

    // The state of each subresource as of the last translated submission, and whether the image
    // left its initial undefined layout; both are touched only under the submission mutex.
    std::vector<D3D12_RESOURCE_STATES>& trackedStates() { return states_; }
    bool& layoutInitialised() { return layoutInitialised_; }

private:
    Resource(Device& device, const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES initialState);
    ~Resource() override;

    static HRESULT create(Device& device, const D3D12_RESOURCE_DESC& desc, D3D12_HEAP_TYPE heapType,
        D3D12_RESOURCE_STATES initialState, ComPointer<Resource>& resource, ResourceRequirements& requirements,
        VkFormat alsoViewedAs);
    HRESULT bind(ComPointer<Heap> heap, UINT64 offset);

    ComPointer<ID3D12Device> device_;
    D3D12_RESOURCE_DESC desc_;
    const FormatInfo* format_ = nullptr;
    VkBuffer buffer_ = VK_NULL_HANDLE;
    VkImage image_ = VK_NULL_HANDLE;
    ComPointer<Heap> heap_;
    UINT64 heapOffset_ = 0;
    D3D12_GPU_VIRTUAL_ADDRESS gpuAddress_ = 0;
    std::vector<D3D12_RESOURCE_STATES> states_;
    bool layoutInitialised_ = false;
    VkFormat vulkanFormat_ = VK_FORMAT_UNDEFINED;
    bool mutableFormat_ = false;
    VkImageUsageFlags imageUsage_ = 0;

    struct View {
        ImageViewKey key;
        VkImageView view;
    };
    std::mutex viewsMutex_;
    std::vector<View> views_;
};

inline Resource* resourceOf(ID3D12Resource* resource)
{
    return static_cast<Resource*>(resource);
}

} // namespace D3D12OnVulkan
