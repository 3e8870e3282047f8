/*
 * Turns resource descriptions into Vulkan buffers and images, measures the memory they need, ties
 * them to heaps and serves mapping and image views. The committed and placed paths share two
 * steps: create validates the description and makes the unbound object with its requirements, then
 * bind attaches heap memory and, for buffers, reserves a GPU address. Between the steps the
 * committed path makes a heap of exactly the required size, while the placed path checks the heap
 * it was given. Images are announced to the device only after binding. A resource dropped halfway
 * is cleaned up by its destructor, which skips what was never reached.
 */
#include "Resource.hpp"

#include "Device.hpp"
#include "ResourceStateTable.hpp"
#include "Subresources.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

VkBufferCreateInfo bufferInfo(const D3D12_RESOURCE_DESC& desc)
{
    auto info = vulkanStruct<VkBufferCreateInfo>(VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO);
    info.size = desc.Width;
    // A buffer may serve any purpose; its states say which one at a time.
    info.usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT |
                 VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_STORAGE_BUFFER_BIT |
                 VK_BUFFER_USAGE_INDEX_BUFFER_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT |
                 VK_BUFFER_USAGE_INDIRECT_BUFFER_BIT | VK_BUFFER_USAGE_UNIFORM_TEXEL_BUFFER_BIT |
                 VK_BUFFER_USAGE_STORAGE_TEXEL_BUFFER_BIT;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    return info;
}

VkImageCreateInfo imageInfo(const D3D12_RESOURCE_DESC& desc, const FormatInfo& format)
{
    auto info = vulkanStruct<VkImageCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO);
    info.imageType = desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE1D   ? VK_IMAGE_TYPE_1D
                     : desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D ? VK_IMAGE_TYPE_3D
                                                                            : VK_IMAGE_TYPE_2D;
    info.format = resourceVulkanFormat(format, desc.Flags);
    // DepthOrArraySize means depth for 3D textures only; for the others it counts array layers, so
    // the depth has to be 1.
    info.extent = {static_cast<std::uint32_t>(desc.Width), desc.Height,
        desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D ? desc.DepthOrArraySize : 1u};
    info.mipLevels = desc.MipLevels;
    info.arrayLayers = arrayLayers(desc);
    // The cast works because each Vulkan sample flag has the value of its count: 4 samples become
    // VK_SAMPLE_COUNT_4_BIT, which is 4.
    info.samples = static_cast<VkSampleCountFlagBits>(desc.SampleDesc.Count);
    info.tiling = VK_IMAGE_TILING_OPTIMAL;
    info.usage = VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    if (!(desc.Flags & D3D12_RESOURCE_FLAG_DENY_SHADER_RESOURCE))
        info.usage |= VK_IMAGE_USAGE_SAMPLED_BIT;
    if (desc.Flags & D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET)
        info.usage |= VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
    if (desc.Flags & D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL)
        info.usage |= VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT;
    if (desc.Flags & D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS)
        info.usage |= VK_IMAGE_USAGE_STORAGE_BIT;
    // Views of another format of the family, and cube views of any 2D array of 6n square layers,
    // are decided only when the views are made.
    if (format.typeless)
        info.flags |= VK_IMAGE_CREATE_MUTABLE_FORMAT_BIT;
    // Vulkan allows the cube flag only on square, single-sampled 2D images with at least six
    // layers. A 512x512 array of 12 layers gets it; the same array at 512x256 or with 4 samples
    // does not.
    if (info.imageType == VK_IMAGE_TYPE_2D && info.arrayLayers % 6 == 0 && desc.Width == desc.Height &&
        desc.SampleDesc.Count == 1)
        info.flags |= VK_IMAGE_CREATE_CUBE_COMPATIBLE_BIT;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    // The image starts undefined whatever state Direct3D asked for. layoutInitialised_ starts
    // false to record that the first transition is still due.
    info.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    return info;
}

// Asks for the limits of this exact mix of format, type, usage and flags, so info must be final
// when it is passed. sampleCounts is a mask and info.samples a single bit of it, hence the bitwise
// test.
bool imageSupported(Device& device, const VkImageCreateInfo& info)
{
    VkImageFormatProperties properties;
    if (vkGetPhysicalDeviceImageFormatProperties(device.vulkan().physicalDevice(), info.format, info.imageType,
            info.tiling, info.usage, info.flags, &properties) != VK_SUCCESS)
        return false;
    return info.extent.width <= properties.maxExtent.width && info.extent.height <= properties.maxExtent.height &&
           info.extent.depth <= properties.maxExtent.depth && info.mipLevels <= properties.maxMipLevels &&
           info.arrayLayers <= properties.maxArrayLayers && (properties.sampleCounts & info.samples);
}

// Carries the choices made while filling the create info back to the Resource. Buffers leave the
// defaults in place.
struct ImageCreation {
    VkFormat vulkanFormat = VK_FORMAT_UNDEFINED;
    bool mutableFormat = false;
    VkImageUsageFlags usage = 0;
};

// Creates the unbound Vulkan object of a description that completedDescription accepted.
// alsoViewedAs: a second format that views of the image may take (the sRGB form of back buffers).
HRESULT createVulkanObject(Device& device, const D3D12_RESOURCE_DESC& desc, VkBuffer& buffer, VkImage& image,
    VkMemoryRequirements& requirements, ImageCreation& created, VkFormat alsoViewedAs = VK_FORMAT_UNDEFINED)
{
    VkDevice vulkan = device.vulkan().device();
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER) {
        VkBufferCreateInfo info = bufferInfo(desc);
        if (vkCreateBuffer(vulkan, &info, nullptr, &buffer) != VK_SUCCESS)
            return E_OUTOFMEMORY;
        vkGetBufferMemoryRequirements(vulkan, buffer, &requirements);
        return S_OK;
    }
    // The lookup is used without a null test, which is why the description must have been accepted
    // first.
    const FormatInfo& format = *findFormat(desc.Format);
    VkImageCreateInfo info = imageInfo(desc, format);
    // Vulkan reads this array through the pNext chain during vkCreateImage, so it has to live in
    // this scope. Naming the two formats spares the driver from preparing for every compatible
    // one.
    VkFormat viewFormats[2] = {info.format, alsoViewedAs};
    auto formatList = vulkanStruct<VkImageFormatListCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_FORMAT_LIST_CREATE_INFO);
    formatList.viewFormatCount = 2;
    formatList.pViewFormats = viewFormats;
    if (alsoViewedAs != VK_FORMAT_UNDEFINED) {
        info.flags |= VK_IMAGE_CREATE_MUTABLE_FORMAT_BIT;
        info.pNext = &formatList;
    }
    // Comes after the mutable flag is settled, since flags affect the answer. Unsupported
    // descriptions thus give E_INVALIDARG, and only a failed creation gives E_OUTOFMEMORY.
    if (!imageSupported(device, info))
        return E_INVALIDARG;
    if (vkCreateImage(vulkan, &info, nullptr, &image) != VK_SUCCESS)
        return E_OUTOFMEMORY;
    created.vulkanFormat = info.format;
    created.mutableFormat = info.flags & VK_IMAGE_CREATE_MUTABLE_FORMAT_BIT;
    created.usage = info.usage;
    vkGetImageMemoryRequirements(vulkan, image, &requirements);
    return S_OK;
}

// Uses the larger of Direct3D's placement alignment and Vulkan's, and rounds the size up to it. A
// single-sampled resource of 70000 bytes with a small Vulkan alignment reports 131072 bytes
// aligned to 65536; multisampled ones start from 4 MiB.
ResourceRequirements asHeapRequirements(const D3D12_RESOURCE_DESC& desc, const VkMemoryRequirements& requirements)
{
    UINT64 alignment = desc.SampleDesc.Count > 1 ? D3D12_DEFAULT_MSAA_RESOURCE_PLACEMENT_ALIGNMENT
                                                 : D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT;
    alignment = std::max<UINT64>(alignment, requirements.alignment);
    return ResourceRequirements{{alignUp(requirements.size, alignment), alignment}, requirements.memoryTypeBits};
}

// Heap flags state what is denied, so each kind of resource looks for its own deny bit. A heap
// that allows only buffers carries both texture bits and so refuses render targets and plain
// textures alike.
bool heapAccepts(D3D12_HEAP_FLAGS flags, const D3D12_RESOURCE_DESC& desc)
{
    if (desc.Dimension == D3D12_RESOURCE_DIMENSION_BUFFER)
        return !(flags & D3D12_HEAP_FLAG_DENY_BUFFERS);
    bool targets = desc.Flags & (D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET | D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL);
    return !(flags & (targets ? D3D12_HEAP_FLAG_DENY_RT_DS_TEXTURES : D3D12_HEAP_FLAG_DENY_NON_RT_DS_TEXTURES));
}

} // namespace

// Measures by making the real object, reading its requirements and destroying it without ever
// binding memory. The figures therefore come from the same path that create uses. The output is
// written only on success.
HRESULT resourceRequirements(Device& device, const D3D12_RESOURCE_DESC& desc, ResourceRequirements& requirements)
{
    std::optional<D3D12_RESOURCE_DESC> complete = completedDescription(desc);
    if (!complete)
        return E_INVALIDARG;
    VkBuffer buffer = VK_NULL_HANDLE;
    VkImage image = VK_NULL_HANDLE;
    VkMemoryRequirements memory;
    ImageCreation created;
    HRESULT result = createVulkanObject(device, *complete, buffer, image, memory, created);
    if (buffer)
        vkDestroyBuffer(device.vulkan().device(), buffer, nullptr);
    if (image)
        vkDestroyImage(device.vulkan().device(), image, nullptr);
    if (SUCCEEDED(result))
        requirements = asHeapRequirements(*complete, memory);
    return result;
}

// Expects a completed description. The length of states_ doubles as the subresource count that
// subresourceCount() reports.
Resource::Resource(Device& device, const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES initialState)
    : device_(&device), desc_(desc), format_(findFormat(desc.Format))
{
    states_.assign(D3D12OnVulkan::subresourceCount(desc), initialState);
}

// Views go before the image they show. The heap reference is a member, released after this body,
// so the memory outlives the objects bound to it; device_ is declared before heap_ and is released
// later still. forgetNewImage also runs for images whose bind failed and which were never added,
// so it has to accept those.
Resource::~Resource()
{
    Device& device = deviceOf(device_.get());
    if (image_)
        device.forgetNewImage(*this);
    for (const View& view : views_)
        vkDestroyImageView(device.vulkan().device(), view.view, nullptr);
    if (gpuAddress_)
        device.addressSpace().release(gpuAddress_);
    if (buffer_)
        vkDestroyBuffer(device.vulkan().device(), buffer_, nullptr);
    if (image_)
        vkDestroyImage(device.vulkan().device(), image_, nullptr);
}

HRESULT Resource::create(Device& device, const D3D12_RESOURCE_DESC& desc, D3D12_HEAP_TYPE heapType,
    D3D12_RESOURCE_STATES initialState, ComPointer<Resource>& resource, ResourceRequirements& requirements,
    VkFormat alsoViewedAs)
{
    std::optional<D3D12_RESOURCE_DESC> complete = completedDescription(desc);
    if (!complete || !isKnownResourceState(initialState))
        return E_INVALIDARG;
    // CPU-visible heaps hold buffers only (textures would need a linear layout), in the one state
    // their memory allows.
    if (heapType == D3D12_HEAP_TYPE_UPLOAD || heapType == D3D12_HEAP_TYPE_READBACK) {
        // An upload buffer must start in GENERIC_READ and a readback buffer in COPY_DEST; an
        // upload buffer asked for in COMMON is refused. Custom heaps are not held to this rule.
        D3D12_RESOURCE_STATES required =
            heapType == D3D12_HEAP_TYPE_UPLOAD ? D3D12_RESOURCE_STATE_GENERIC_READ : D3D12_RESOURCE_STATE_COPY_DEST;
        if (complete->Dimension != D3D12_RESOURCE_DIMENSION_BUFFER || initialState != required)
            return E_INVALIDARG;
    }
    // The owner exists before the Vulkan object, whose handle is written straight into it. A later
    // failure, such as a refused bind, then needs no explicit destroy in the callers.
    ComPointer<Resource> created = ComPointer<Resource>::adopt(new Resource(device, *complete, initialState));
    VkMemoryRequirements memory;
    ImageCreation image;
    HRESULT result =
        createVulkanObject(device, *complete, created->buffer_, created->image_, memory, image, alsoViewedAs);
    if (FAILED(result))
        return result;
    created->vulkanFormat_ = image.vulkanFormat;
    created->mutableFormat_ = image.mutableFormat;
    created->imageUsage_ = image.usage;
    requirements = asHeapRequirements(*complete, memory);
    resource = std::move(created);
    return S_OK;
}

// Runs once, after create. The offset must already be a multiple of the required alignment: the
// committed path passes 0 and the placed path checks it.
HRESULT Resource::bind(ComPointer<Heap> heap, UINT64 offset)
{
    VkDevice vulkan = deviceOf(device_.get()).vulkan().device();
    VkResult result = buffer_ ? vkBindBufferMemory(vulkan, buffer_, heap->memory(), offset)
                              : vkBindImageMemory(vulkan, image_, heap->memory(), offset);
    if (result != VK_SUCCESS)
        return E_OUTOFMEMORY;
    // The heap is moved only after its memory has been used above; from here on the resource keeps
    // it alive.
    heap_ = std::move(heap);
    heapOffset_ = offset;
    // Only buffers have a GPU address; for images it stays 0, which the destructor takes as
    // nothing to release.
    if (buffer_)
        gpuAddress_ = deviceOf(device_.get()).addressSpace().reserve(*this, desc_.Width);
    return S_OK;
}

HRESULT Resource::createCommitted(Device& device, const D3D12_HEAP_PROPERTIES& heapProperties,
    D3D12_HEAP_FLAGS heapFlags, const D3D12_RESOURCE_DESC& desc, D3D12_RESOURCE_STATES initialState,
    ComPointer<Resource>& resource, VkFormat alsoViewedAs)
{
    ComPointer<Resource> created;
    ResourceRequirements requirements;
    HRESULT result = create(device, desc, heapProperties.Type, initialState, created, requirements, alsoViewedAs);
    if (FAILED(result))
        return result;
    D3D12_HEAP_DESC heapDesc{requirements.info.SizeInBytes, heapProperties, requirements.info.Alignment, heapFlags};
    ComPointer<Heap> heap;
    // The memory type mask limits the heap to types this resource can be bound to.
    result = Heap::create(device, heapDesc, requirements.memoryTypes, heap);
    if (FAILED(result))
        return result;
    result = created->bind(std::move(heap), 0);
    if (FAILED(result))
        return result;
    // Waits for the bind so that the device is never handed an image without memory.
    if (created->image_)
        device.addNewImage(*created);
    resource = std::move(created);
    return S_OK;
}

HRESULT Resource::createPlaced(Device& device, Heap& heap, UINT64 heapOffset, const D3D12_RESOURCE_DESC& desc,
    D3D12_RESOURCE_STATES initialState, ComPointer<Resource>& resource)
{
    D3D12_HEAP_DESC heapDesc = heap.GetDesc();
    ComPointer<Resource> created;
    ResourceRequirements requirements;
    // Passing the heap's own type applies the rules for upload and readback heaps to placed
    // resources too.
    HRESULT result =
        create(device, desc, heapDesc.Properties.Type, initialState, created, requirements, VK_FORMAT_UNDEFINED);
    if (FAILED(result))
        return result;
    // In a heap of 131072 bytes, a buffer of 1000 bytes fits at offset 65536 because it takes up
    // 65536. One of 70000 bytes does not, as it takes up 131072. Overlap with other placed
    // resources is not tested, since Direct3D lets them alias.
    bool fits = heapOffset % requirements.info.Alignment == 0 &&
                fitsWithin(heapOffset, requirements.info.SizeInBytes, heapDesc.SizeInBytes);
    // memoryTypes has one bit for each memory type index. A heap of type 2 needs bit 2, so a mask
    // of binary 1011 refuses it.
    if (!fits || !heapAccepts(heapDesc.Flags, created->desc_) ||
        !(requirements.memoryTypes & (1u << heap.memoryType())))
        return E_INVALIDARG;
    result = created->bind(ComPointer<Heap>(&heap), heapOffset);
    if (FAILED(result))
        return result;
    if (created->image_)
        device.addNewImage(*created);
    resource = std::move(created);
    return S_OK;
}

// Maps are not counted: each call gives the same address for as long as the resource lives. The
// read range is ignored because the memory is coherent, and a null data pointer still succeeds.
HRESULT Resource::Map(UINT subresource, const D3D12_RANGE*, void** data)
{
    if (!isBuffer() || subresource != 0)
        return E_INVALIDARG;
    // Default heaps stay out of the CPU's reach even where Vulkan memory would allow it.
    D3D12_HEAP_PROPERTIES properties = heap_->GetDesc().Properties;
    if (properties.Type == D3D12_HEAP_TYPE_DEFAULT ||
        (properties.Type == D3D12_HEAP_TYPE_CUSTOM &&
            properties.CPUPageProperty == D3D12_CPU_PAGE_PROPERTY_NOT_AVAILABLE))
        return E_INVALIDARG;
    // This is the start of the whole heap, so a placed buffer has to add its own offset.
    std::byte* base = heap_->mapped();
    if (!base)
        return E_INVALIDARG;
    if (data)
        *data = base + heapOffset_;
    return S_OK;
}

// For images only, since format_ is null for buffers. A colour entry in the table whose Vulkan
// format differs from the image's marks the depth case.
VkImageAspectFlags Resource::planeAspect(unsigned plane) const
{
    if (format_->kind == FormatKind::Color && vulkanFormat_ != format_->vulkanFormat)
        return VK_IMAGE_ASPECT_DEPTH_BIT; // a typeless format made a depth image
    return planeLayout(*format_, plane).aspect;
}

// Must apply the same test as planeAspect, or barriers and views built from the two would name
// different aspects.
VkImageAspectFlags Resource::allAspects() const
{
    if (format_->kind == FormatKind::Color && vulkanFormat_ != format_->vulkanFormat)
        return VK_IMAGE_ASPECT_DEPTH_BIT;
    return D3D12OnVulkan::allAspects(*format_);
}

// The lock is held through creation, so two threads asking for the same key cannot both make a
// view. Comparing bytes works because every field of the key is four bytes wide and leaves no
// padding; a field that brought padding in could make equal keys differ.
VkImageView Resource::imageView(const ImageViewKey& key)
{
    std::lock_guard lock(viewsMutex_);
    for (const View& view : views_) {
        if (std::memcmp(&view.key, &key, sizeof key) == 0)
            return view.view;
    }
    // Without this the view would inherit all of the image's usages, and a format that lacks one
    // of them, such as an sRGB format without storage support, could not be viewed.
    auto usage = vulkanStruct<VkImageViewUsageCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_USAGE_CREATE_INFO);
    usage.usage = key.usage;
    auto info = vulkanStruct<VkImageViewCreateInfo>(VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO, &usage);
    info.image = image_;
    info.viewType = key.type;
    info.format = key.format;
    info.components = key.components;
    info.subresourceRange = {key.aspects, key.firstMip, key.mipCount, key.firstLayer, key.layerCount};
    VkImageView view = VK_NULL_HANDLE;
    // A refusal is not remembered, so the next request for the key tries again.
    if (vkCreateImageView(deviceOf(device_.get()).vulkan().device(), &info, nullptr, &view) != VK_SUCCESS)
        return VK_NULL_HANDLE;
    views_.push_back(View{key, view});
    return view;
}

void Resource::Unmap(UINT, const D3D12_RANGE*)
{
    // Host memory is coherent and stays mapped with its heap: nothing to flush or undo.
}

} // namespace D3D12OnVulkan
