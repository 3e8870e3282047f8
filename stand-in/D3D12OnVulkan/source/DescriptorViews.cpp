// The device's descriptor operations: heaps, and the views and samplers written into their slots.
// A view that cannot be made is reported and written as a null descriptor.
#include "DescriptorHeap.hpp"
#include "Device.hpp"
#include "Resource.hpp"
#include "Subresources.hpp"
#include "ViewFormats.hpp"

#include <algorithm>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

// The value applications pass for "all remaining" mips, layers or cubes.
constexpr UINT allRemaining = ~0u;

// The part of a texture a view covers. Counts may still be allRemaining while a range is being put
// together; resolveRange() replaces them with real numbers before the range is returned.
struct TextureRange {
    VkImageViewType type;
    UINT firstMip, mipCount, firstLayer, layerCount;
};

// A count of ~0 takes everything from the first item on; false when the range leaves the resource.
bool resolveRange(UINT first, UINT& count, UINT available)
{
    // With 10 available, first 2 gives a count of 8. A first item at or past the end gives 0
    // instead of a wrapped subtraction, and the test below then refuses it, as it does a count of
    // 0 passed in.
    if (count == allRemaining)
        count = first < available ? available - first : 0;
    return count > 0 && fitsWithin(first, count, available);
}

// The other fields are zero, so the slot holds no resource or handle. The view functions write it
// first and replace it only when everything has been checked.
DescriptorSlot nullSlot()
{
    DescriptorSlot slot{};
    slot.kind = DescriptorKind::Null;
    return slot;
}

// The switch only gathers what the description asks for; the checks after it compare that with the
// resource. Dimensions without a case, multisampled ones among them, give no range and so a null
// view.
std::optional<TextureRange> shaderResourceRange(
    const D3D12_RESOURCE_DESC& resource, const D3D12_SHADER_RESOURCE_VIEW_DESC& desc)
{
    TextureRange range{};
    UINT layers = arrayLayers(resource);
    bool array = false;
    switch (desc.ViewDimension) {
    case D3D12_SRV_DIMENSION_TEXTURE1D:
        range = {VK_IMAGE_VIEW_TYPE_1D, desc.Texture1D.MostDetailedMip, desc.Texture1D.MipLevels, 0, 1};
        break;
    case D3D12_SRV_DIMENSION_TEXTURE1DARRAY:
        range = {VK_IMAGE_VIEW_TYPE_1D_ARRAY, desc.Texture1DArray.MostDetailedMip, desc.Texture1DArray.MipLevels,
            desc.Texture1DArray.FirstArraySlice, desc.Texture1DArray.ArraySize};
        array = true;
        break;
    case D3D12_SRV_DIMENSION_TEXTURE2D:
        range = {VK_IMAGE_VIEW_TYPE_2D, desc.Texture2D.MostDetailedMip, desc.Texture2D.MipLevels, 0, 1};
        break;
    case D3D12_SRV_DIMENSION_TEXTURE2DARRAY:
        range = {VK_IMAGE_VIEW_TYPE_2D_ARRAY, desc.Texture2DArray.MostDetailedMip, desc.Texture2DArray.MipLevels,
            desc.Texture2DArray.FirstArraySlice, desc.Texture2DArray.ArraySize};
        array = true;
        break;
    case D3D12_SRV_DIMENSION_TEXTURE3D:
        range = {VK_IMAGE_VIEW_TYPE_3D, desc.Texture3D.MostDetailedMip, desc.Texture3D.MipLevels, 0, 1};
        break;
    case D3D12_SRV_DIMENSION_TEXTURECUBE:
        range = {VK_IMAGE_VIEW_TYPE_CUBE, desc.TextureCube.MostDetailedMip, desc.TextureCube.MipLevels, 0, 6};
        break;
    case D3D12_SRV_DIMENSION_TEXTURECUBEARRAY: {
        // The description counts cubes, the range counts layers. With 18 layers and a first face
        // of 6, "all remaining" gives (18 - 6) / 6 = 2 cubes, so 12 layers; faces left over after
        // the last full cube are dropped.
        UINT cubes = desc.TextureCubeArray.NumCubes;
        if (cubes == allRemaining)
            cubes = desc.TextureCubeArray.First2DArrayFace < layers
                        ? (layers - desc.TextureCubeArray.First2DArrayFace) / 6
                        : 0;
        // Limiting the cubes to what the resource can hold also keeps cubes * 6 from overflowing.
        if (cubes == 0 || cubes > layers / 6)
            return std::nullopt;
        range = {VK_IMAGE_VIEW_TYPE_CUBE_ARRAY, desc.TextureCubeArray.MostDetailedMip, desc.TextureCubeArray.MipLevels,
            desc.TextureCubeArray.First2DArrayFace, cubes * 6};
        break;
    }
    default: return std::nullopt;
    }

    bool oneDimensional = range.type == VK_IMAGE_VIEW_TYPE_1D || range.type == VK_IMAGE_VIEW_TYPE_1D_ARRAY;
    bool threeDimensional = range.type == VK_IMAGE_VIEW_TYPE_3D;
    bool cube = range.type == VK_IMAGE_VIEW_TYPE_CUBE || range.type == VK_IMAGE_VIEW_TYPE_CUBE_ARRAY;
    // Cube views are made from two-dimensional textures, so they fall into the last case together
    // with plain 2D views.
    D3D12_RESOURCE_DIMENSION dimension = oneDimensional     ? D3D12_RESOURCE_DIMENSION_TEXTURE1D
                                         : threeDimensional ? D3D12_RESOURCE_DIMENSION_TEXTURE3D
                                                            : D3D12_RESOURCE_DIMENSION_TEXTURE2D;
    if (resource.Dimension != dimension || resource.SampleDesc.Count != 1)
        return std::nullopt;
    // Faces must be square, and the layers of the whole resource must divide into cubes: a texture
    // of 8 layers is refused even for a view of its first six.
    if (cube && (resource.Width != resource.Height || layers % 6 != 0))
        return std::nullopt;
    if (!array && !cube && range.firstLayer + range.layerCount > layers)
        return std::nullopt;
    // Runs last because it changes the range in place, turning allRemaining into the counts the
    // view is made with.
    if (!resolveRange(range.firstMip, range.mipCount, resource.MipLevels) ||
        !resolveRange(range.firstLayer, range.layerCount, layers))
        return std::nullopt;
    if (cube && range.layerCount % 6 != 0)
        return std::nullopt;
    return range;
}

// Render targets and depth stencils view one mip of one or more layers.
std::optional<TextureRange> attachmentRange(
    const D3D12_RESOURCE_DESC& resource, bool multisampled, bool array, UINT mip, UINT firstLayer, UINT layerCount)
{
    // The caller says whether the view is a multisampled one, and that must agree with the
    // resource: a plain 2D view of a texture with 4 samples is refused, and so is a multisampled
    // view of a texture with one.
    if (resource.Dimension != D3D12_RESOURCE_DIMENSION_TEXTURE2D || multisampled != (resource.SampleDesc.Count > 1))
        return std::nullopt;
    UINT layers = arrayLayers(resource);
    if (mip >= resource.MipLevels || !resolveRange(firstLayer, layerCount, layers))
        return std::nullopt;
    // layerCount has been resolved by now. A view of several layers has to be an array view in
    // Vulkan, even if the caller did not ask for one.
    VkImageViewType type = array || layerCount > 1 ? VK_IMAGE_VIEW_TYPE_2D_ARRAY : VK_IMAGE_VIEW_TYPE_2D;
    return TextureRange{type, mip, 1, firstLayer, layerCount};
}

// Gets the image view from the texture and fills a slot that describes it. The range must have
// been resolved and checked against this texture. When no view can be made the result is a null
// slot, so callers that go on to change the slot must look at its kind first.
DescriptorSlot textureSlot(DescriptorKind kind, Resource& texture, const TextureRange& range, const ViewFormat& format,
    VkImageUsageFlags usage)
{
    ImageViewKey key{};
    key.type = range.type;
    key.format = format.format;
    key.aspects = format.aspects;
    key.components = format.components;
    key.firstMip = range.firstMip;
    key.mipCount = range.mipCount;
    key.firstLayer = range.firstLayer;
    key.layerCount = range.layerCount;
    key.usage = usage;
    VkImageView view = texture.imageView(key);
    if (!view)
        return nullSlot();
    // The size stored is that of the first mip the view covers, not of the whole texture.
    MipExtent extent = mipExtent(texture.desc(), range.firstMip);
    DescriptorSlot slot{};
    slot.kind = kind;
    slot.samples = static_cast<std::uint8_t>(texture.desc().SampleDesc.Count);
    slot.viewType = range.type;
    slot.format = format.format;
    slot.resource = &texture;
    slot.imageView = view;
    // The narrowing loses nothing: Direct3D 12 textures have at most 15 mips and 2048 layers, and
    // the range was checked against the resource.
    slot.image.firstMip = static_cast<std::uint16_t>(range.firstMip);
    slot.image.mipCount = static_cast<std::uint16_t>(range.mipCount);
    slot.image.firstLayer = static_cast<std::uint16_t>(range.firstLayer);
    slot.image.layerCount = static_cast<std::uint16_t>(range.layerCount);
    slot.image.width = extent.width;
    slot.image.height = extent.height;
    slot.aspects = format.aspects;
    return slot;
}

} // namespace

HRESULT Device::CreateDescriptorHeap(const D3D12_DESCRIPTOR_HEAP_DESC* desc, REFIID riid, void** heap)
{
    if (!desc)
        return E_INVALIDARG;
    ComPointer<DescriptorHeap> created;
    HRESULT result = DescriptorHeap::create(*this, *desc, created);
    return FAILED(result) ? result : handOut(created, riid, heap);
}

UINT Device::GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE)
{
    // The heap type does not matter because all heaps use the same slot. Slot 3 of any heap lies 3
    // * 64 = 192 bytes after its start.
    return descriptorSlotSize;
}

void Device::CreateShaderResourceView(
    ID3D12Resource* resource, const D3D12_SHADER_RESOURCE_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    // The handle is used as an address without a check, so it must point into a living heap.
    DescriptorSlot& slot = *slotAt(destination.ptr);
    if (!resource) {
        // Without a resource, only the description could tell what kind of view is meant. Its
        // absence is reported, but the null descriptor is written all the same.
        if (!desc)
            reportUsageError("CreateShaderResourceView: a null view needs a description.");
        slot = nullSlot();
        return;
    }
    Resource& texture = *resourceOf(resource);
    // Written before the checks, so that each early return below leaves a null descriptor and not
    // what the slot held before.
    slot = nullSlot();
    if (texture.isBuffer())
        return reportUsageError("CreateShaderResourceView: views of buffers are not offered; a null view is written.");
    if (!(texture.imageUsage() & VK_IMAGE_USAGE_SAMPLED_BIT))
        return reportUsageError("CreateShaderResourceView: the resource denies shader access.");

    // Declared outside the branch because desc may point to it until the end of the function.
    D3D12_SHADER_RESOURCE_VIEW_DESC whole{};
    if (!desc) {
        const D3D12_RESOURCE_DESC& own = texture.desc();
        bool array = arrayLayers(own) > 1;
        whole.Format = own.Format;
        whole.Shader4ComponentMapping = D3D12_DEFAULT_SHADER_4_COMPONENT_MAPPING;
        whole.ViewDimension = own.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE1D
                                  ? (array ? D3D12_SRV_DIMENSION_TEXTURE1DARRAY : D3D12_SRV_DIMENSION_TEXTURE1D)
                              : own.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D ? D3D12_SRV_DIMENSION_TEXTURE3D
                              : array                                               ? D3D12_SRV_DIMENSION_TEXTURE2DARRAY
                                                                                    : D3D12_SRV_DIMENSION_TEXTURE2D;
        // The members of the description's union for 1D, 1D array, 2D and 3D begin with the same
        // first mip and mip count, and the 1D array also continues with first slice and slice
        // count. This one assignment therefore selects all mips and layers for whichever dimension
        // was chosen above.
        whole.Texture2DArray = {0, allRemaining, 0, allRemaining, 0, 0.0f};
        desc = &whole;
    }
    std::optional<TextureRange> range = shaderResourceRange(texture.desc(), *desc);
    if (!range)
        return reportUsageError("CreateShaderResourceView: dimension %u does not fit the resource or its subresources.",
            static_cast<unsigned>(desc->ViewDimension));
    std::optional<ViewFormat> format = viewFormatOf(texture, desc->Format, ViewPurpose::Sample);
    if (!format)
        return reportUsageError(
            "CreateShaderResourceView: the resource cannot be read as format %u.", static_cast<unsigned>(desc->Format));
    // Combines the swizzle the format itself needs with the one the application asks for. It has
    // to happen before textureSlot(), since the swizzle is part of the image view.
    format->components = mappedComponents(format->components, desc->Shader4ComponentMapping);
    slot = textureSlot(DescriptorKind::SampledImage, texture, *range, *format, VK_IMAGE_USAGE_SAMPLED_BIT);
}

void Device::CreateUnorderedAccessView(ID3D12Resource* resource, ID3D12Resource* counterResource,
    const D3D12_UNORDERED_ACCESS_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    DescriptorSlot& slot = *slotAt(destination.ptr);
    // A missing resource is a valid way to ask for a null view, so it returns below without a
    // report.
    slot = nullSlot();
    if (!resource)
        return;
    Resource& buffer = *resourceOf(resource);
    if (counterResource)
        return reportUsageError("CreateUnorderedAccessView: counters are not offered.");
    if (!buffer.isBuffer() || (desc && desc->ViewDimension != D3D12_UAV_DIMENSION_BUFFER))
        return reportUsageError("CreateUnorderedAccessView: only views of buffers are offered.");
    if (!(buffer.desc().Flags & D3D12_RESOURCE_FLAG_ALLOW_UNORDERED_ACCESS))
        return reportUsageError("CreateUnorderedAccessView: the buffer does not allow unordered access.");

    // Without a description the view covers the buffer as 4-byte elements. A width of 1030 gives
    // 257 elements, so the last 2 bytes are not part of the view.
    UINT64 elementSize = 4;
    UINT64 first = 0;
    UINT64 count = buffer.desc().Width / 4;
    if (desc) {
        const D3D12_BUFFER_UAV& view = desc->Buffer;
        bool raw = view.Flags & D3D12_BUFFER_UAV_FLAG_RAW;
        // Raw views need R32_TYPELESS and no stride, structured ones no format and a stride; typed
        // views match neither. Refusing a stride of zero also protects the division below.
        if (raw ? desc->Format != DXGI_FORMAT_R32_TYPELESS || view.StructureByteStride != 0
                : desc->Format != DXGI_FORMAT_UNKNOWN || view.StructureByteStride == 0)
            return reportUsageError("CreateUnorderedAccessView: only raw and structured buffer views are offered.");
        elementSize = raw ? 4 : view.StructureByteStride;
        first = view.FirstElement;
        count = view.NumElements;
    }
    UINT64 limit = buffer.desc().Width / elementSize;
    // Subtracting avoids the overflow that first + count could have. A buffer of 1024 bytes with a
    // stride of 16 has a limit of 64: from element 60, four elements fit and five do not. It also
    // bounds first, so the multiplication below cannot overflow.
    if (count == 0 || first > limit || count > limit - first)
        return reportUsageError("CreateUnorderedAccessView: the elements pass the end of the buffer.");
    UINT64 offset = first * elementSize;
    // Vulkan demands this alignment for the offset of a storage buffer. With a stride of 16 and a
    // device minimum of 64, a view may start at element 4 (byte 64) but not at element 2 (byte
    // 32).
    if (offset % vulkan().capabilities().limits.minStorageBufferOffsetAlignment != 0)
        return reportUsageError("CreateUnorderedAccessView: the first element is not aligned for this device.");
    slot.kind = DescriptorKind::StorageBuffer;
    slot.resource = &buffer;
    slot.buffer = buffer.buffer();
    slot.bytes.offset = offset;
    slot.bytes.range = count * elementSize;
}

void Device::CreateConstantBufferView(
    const D3D12_CONSTANT_BUFFER_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    DescriptorSlot& slot = *slotAt(destination.ptr);
    slot = nullSlot();
    // No description or a location of zero asks for a null view and is not reported.
    if (!desc || desc->BufferLocation == 0)
        return;
    constexpr UINT alignment = 256;
    constexpr UINT largest = 65536;
    if (desc->SizeInBytes % alignment != 0 || desc->BufferLocation % alignment != 0 || desc->SizeInBytes > largest)
        return reportUsageError("CreateConstantBufferView: location and size must be multiples of 256, the size at "
                                "most 65536.");
    // The description holds only a GPU address; resolving it finds the buffer and the offset
    // within it, which is what a Vulkan descriptor needs.
    ResolvedAddress address = addressSpace().resolve(desc->BufferLocation);
    if (!address.resource || !fitsWithin(address.offset, desc->SizeInBytes, address.resource->desc().Width))
        return reportUsageError("CreateConstantBufferView: the view does not lie in one buffer.");
    const VkPhysicalDeviceLimits& limits = vulkan().capabilities().limits;
    slot.kind = DescriptorKind::UniformBuffer;
    slot.resource = address.resource;
    slot.buffer = address.resource->buffer();
    slot.bytes.offset = address.offset;
    // A device may allow less than the 65536 bytes accepted above. If its limit is 16384, a view
    // of 65536 bytes is bound with its first 16384.
    slot.bytes.range = std::min<VkDeviceSize>(desc->SizeInBytes, limits.maxUniformBufferRange);
}

void Device::CreateRenderTargetView(
    ID3D12Resource* resource, const D3D12_RENDER_TARGET_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    DescriptorSlot& slot = *slotAt(destination.ptr);
    slot = nullSlot();
    if (!resource)
        return reportUsageError("CreateRenderTargetView: null render-target views are not offered.");
    Resource& texture = *resourceOf(resource);
    if (texture.isBuffer() || !(texture.desc().Flags & D3D12_RESOURCE_FLAG_ALLOW_RENDER_TARGET))
        return reportUsageError("CreateRenderTargetView: the resource does not allow render targets.");
    const D3D12_RESOURCE_DESC& own = texture.desc();
    bool multisampled = own.SampleDesc.Count > 1;
    std::optional<TextureRange> range;
    DXGI_FORMAT format = desc ? desc->Format : own.Format;
    // Without a description the view takes mip 0 and all layers. Otherwise each branch passes on
    // whether its dimension is multisampled or an array; multisampled views use mip 0 because
    // their descriptions name no mip. An unlisted dimension leaves the range empty and is reported
    // below.
    if (!desc)
        range = attachmentRange(own, multisampled, arrayLayers(own) > 1, 0, 0, allRemaining);
    else if (desc->ViewDimension == D3D12_RTV_DIMENSION_TEXTURE2D)
        range = attachmentRange(own, false, false, desc->Texture2D.MipSlice, 0, 1);
    else if (desc->ViewDimension == D3D12_RTV_DIMENSION_TEXTURE2DARRAY)
        range = attachmentRange(own, false, true, desc->Texture2DArray.MipSlice, desc->Texture2DArray.FirstArraySlice,
            desc->Texture2DArray.ArraySize);
    else if (desc->ViewDimension == D3D12_RTV_DIMENSION_TEXTURE2DMS)
        range = attachmentRange(own, true, false, 0, 0, 1);
    else if (desc->ViewDimension == D3D12_RTV_DIMENSION_TEXTURE2DMSARRAY)
        range = attachmentRange(
            own, true, true, 0, desc->Texture2DMSArray.FirstArraySlice, desc->Texture2DMSArray.ArraySize);
    if (!range)
        return reportUsageError("CreateRenderTargetView: the dimension does not fit the resource or its subresources.");
    std::optional<ViewFormat> viewFormat = viewFormatOf(texture, format, ViewPurpose::RenderTarget);
    if (!viewFormat)
        return reportUsageError(
            "CreateRenderTargetView: the resource cannot be drawn to as format %u.", static_cast<unsigned>(format));
    slot = textureSlot(DescriptorKind::RenderTarget, texture, *range, *viewFormat, VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT);
}

void Device::CreateDepthStencilView(
    ID3D12Resource* resource, const D3D12_DEPTH_STENCIL_VIEW_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    DescriptorSlot& slot = *slotAt(destination.ptr);
    slot = nullSlot();
    if (!resource)
        return reportUsageError("CreateDepthStencilView: null depth-stencil views are not offered.");
    Resource& texture = *resourceOf(resource);
    if (texture.isBuffer() || !(texture.desc().Flags & D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL))
        return reportUsageError("CreateDepthStencilView: the resource does not allow depth stencils.");
    const D3D12_RESOURCE_DESC& own = texture.desc();
    bool multisampled = own.SampleDesc.Count > 1;
    std::optional<TextureRange> range;
    if (!desc)
        range = attachmentRange(own, multisampled, arrayLayers(own) > 1, 0, 0, allRemaining);
    else if (desc->ViewDimension == D3D12_DSV_DIMENSION_TEXTURE2D)
        range = attachmentRange(own, false, false, desc->Texture2D.MipSlice, 0, 1);
    else if (desc->ViewDimension == D3D12_DSV_DIMENSION_TEXTURE2DARRAY)
        range = attachmentRange(own, false, true, desc->Texture2DArray.MipSlice, desc->Texture2DArray.FirstArraySlice,
            desc->Texture2DArray.ArraySize);
    else if (desc->ViewDimension == D3D12_DSV_DIMENSION_TEXTURE2DMS)
        range = attachmentRange(own, true, false, 0, 0, 1);
    else if (desc->ViewDimension == D3D12_DSV_DIMENSION_TEXTURE2DMSARRAY)
        range = attachmentRange(
            own, true, true, 0, desc->Texture2DMSArray.FirstArraySlice, desc->Texture2DMSArray.ArraySize);
    // Flags other than the two read-only ones are refused here too, with the same message.
    if (!range || (desc && (desc->Flags & ~(D3D12_DSV_FLAG_READ_ONLY_DEPTH | D3D12_DSV_FLAG_READ_ONLY_STENCIL))))
        return reportUsageError("CreateDepthStencilView: the dimension does not fit the resource or its subresources.");
    std::optional<ViewFormat> viewFormat =
        viewFormatOf(texture, desc ? desc->Format : own.Format, ViewPurpose::DepthStencil);
    if (!viewFormat)
        return reportUsageError("CreateDepthStencilView: the resource holds no depth.");
    slot = textureSlot(
        DescriptorKind::DepthStencil, texture, *range, *viewFormat, VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT);
    // textureSlot() may have returned a null slot, which must stay unmarked. The mask starts at
    // zero, and with both flags it becomes 2 | 4 = 6; without a description no aspect is marked as
    // read-only.
    if (desc && slot.kind == DescriptorKind::DepthStencil) {
        if (desc->Flags & D3D12_DSV_FLAG_READ_ONLY_DEPTH)
            slot.readOnlyAspects |= VK_IMAGE_ASPECT_DEPTH_BIT;
        if (desc->Flags & D3D12_DSV_FLAG_READ_ONLY_STENCIL)
            slot.readOnlyAspects |= VK_IMAGE_ASPECT_STENCIL_BIT;
    }
}

void Device::CreateSampler(const D3D12_SAMPLER_DESC* desc, D3D12_CPU_DESCRIPTOR_HANDLE destination)
{
    DescriptorSlot& slot = *slotAt(destination.ptr);
    slot = nullSlot();
    // A missing description and one the device has no sampler for take the same path. Only the
    // handle goes into the slot, so the slot does not keep the sampler alive.
    VkSampler sampler = desc ? samplers().sampler(*desc) : VK_NULL_HANDLE;
    if (!sampler)
        return reportUsageError("CreateSampler: the description names no sampler this device offers.");
    slot.kind = DescriptorKind::Sampler;
    slot.sampler = sampler;
}

void Device::CopyDescriptorsSimple(UINT count, D3D12_CPU_DESCRIPTOR_HANDLE destinationStart,
    D3D12_CPU_DESCRIPTOR_HANDLE sourceStart, D3D12_DESCRIPTOR_HEAP_TYPE)
{
    // Returning first means the handles are not used at all when nothing is copied. Otherwise
    // three descriptors move 3 * 64 = 192 bytes, and because memmove is used the two ranges may
    // overlap within one heap.
    if (count == 0)
        return;
    // Slots hold no references, so a copy is a copy of bytes.
    std::memmove(slotAt(destinationStart.ptr), slotAt(sourceStart.ptr), std::size_t(count) * descriptorSlotSize);
}

} // namespace D3D12OnVulkan
