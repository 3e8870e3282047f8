/*
 * Makes the objects of the Direct3D 12 interface over one Vulkan context and answers size, layout
 * and feature queries. Device::create comes first and yields the device that the other objects are
 * built against. The creation calls share one path: check the arguments, let the object's own
 * class build it, then pass it to handOut with the requested interface id and output pointer.
 * State shared between calls is small: an atomic counter that deals out descriptor handles and a
 * mutex-guarded list of images not yet prepared. Misuse reports are formatted here and reach the
 * debug output only while the debug layer is on.
 */
#include "Device.hpp"

#include "CommandAllocator.hpp"
#include "CommandList.hpp"
#include "CommandQueue.hpp"
#include "DebugOutput.hpp"
#include "Fence.hpp"
#include "Heap.hpp"
#include "Resource.hpp"
#include "Subresources.hpp"

#include <cstdio>
#include <limits>
#include <string>

namespace D3D12OnVulkan {
namespace {

bool isListType(D3D12_COMMAND_LIST_TYPE type)
{
    // The types are numbered direct 0, bundle 1, compute 2 and copy 3, so one comparison accepts
    // these four and refuses the video types above them.
    return type <= D3D12_COMMAND_LIST_TYPE_COPY;
}

} // namespace

// The sampler cache is built from *vulkan_, which works because vulkan_ is declared, and so
// initialized, before samplers_.
Device::Device(std::unique_ptr<VulkanContext> vulkan, bool debugLayer)
    : vulkan_(std::move(vulkan)), samplers_(*vulkan_), debugLayer_(debugLayer)
{
}

VkSampler Device::defaultSampler()
{
    // In field order the numbers are a mip bias of 0, an anisotropy of 1, a zero border color and
    // a mip range from 0 up to the largest float, so no mip level is cut off.
    D3D12_SAMPLER_DESC desc{D3D12_FILTER_MIN_MAG_MIP_LINEAR, D3D12_TEXTURE_ADDRESS_MODE_WRAP,
        D3D12_TEXTURE_ADDRESS_MODE_WRAP, D3D12_TEXTURE_ADDRESS_MODE_WRAP, 0, 1, D3D12_COMPARISON_FUNC_NONE, {}, 0,
        D3D12_FLOAT32_MAX};
    return samplers_.sampler(desc);
}

void Device::addNewImage(Resource& image)
{
    // Takes the same mutex as prepareNewImages, so an image made on another thread joins the list
    // either before a pass over it or after, not in the middle.
    std::lock_guard lock(newImagesMutex_);
    newImages_.push_back(&image);
}

void Device::forgetNewImage(Resource& image)
{
    std::lock_guard lock(newImagesMutex_);
    // Does nothing if the image is no longer listed, as is the case once prepareNewImages has
    // cleared the list.
    std::erase(newImages_, &image);
}

UINT64 Device::reserveDescriptorHandles(UINT64 size)
{
    // fetch_add returns the value before the addition, so ranges do not overlap: if a call for 100
    // handles gets N, the next call gets N + 100. Relaxed order is enough because the counter
    // publishes no other data.
    return nextDescriptorHandle_.fetch_add(size, std::memory_order_relaxed);
}

ComPointer<Device> Device::create(bool debugLayer)
{
    std::unique_ptr<VulkanContext> vulkan = VulkanContext::create(debugLayer);
    if (!vulkan)
        return nullptr;
    // Read before the call below, because the constructor's pointer parameter takes the context
    // over and the order in which arguments are evaluated is not fixed.
    bool validation = vulkan->validation();
    return ComPointer<Device>::adopt(new Device(std::move(vulkan), debugLayer && validation));
}

void Device::reportUsageError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    reportUsageErrorV(format, arguments);
    va_end(arguments);
}

void Device::reportUsageErrorV(const char* format, std::va_list arguments)
{
    if (!debugLayer_)
        return;
    // Longer messages are cut to 1023 characters plus the terminator; vsnprintf does not write
    // past the size it is given.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    countUsageError();
    writeDebugOutput(std::string("D3D12 ERROR: ") + text + "\n");
}

HRESULT Device::CreateCommandQueue(const D3D12_COMMAND_QUEUE_DESC* desc, REFIID riid, void** queue)
{
    // The null check must stay first, since the later tests read desc. Bundles are refused because
    // they run inside direct lists and are not submitted to a queue. With a single node, masks 0
    // and 1 both mean that node.
    if (!desc || !isListType(desc->Type) || desc->Type == D3D12_COMMAND_LIST_TYPE_BUNDLE || desc->NodeMask > 1)
        return E_INVALIDARG;
    ComPointer<CommandQueue> created;
    HRESULT result = CommandQueue::create(*this, *desc, created);
    return FAILED(result) ? result : handOut(created, riid, queue);
}

HRESULT Device::CreateCommandAllocator(D3D12_COMMAND_LIST_TYPE type, REFIID riid, void** allocator)
{
    if (!isListType(type))
        return E_INVALIDARG;
    return handOut(CommandAllocator::create(*this, type), riid, allocator);
}

HRESULT Device::CreateCommandList(UINT nodeMask, D3D12_COMMAND_LIST_TYPE type, ID3D12CommandAllocator* allocator,
    ID3D12PipelineState* initialState, REFIID riid, void** list)
{
    // The allocator is tested for null before its type is read. A list must have the type of the
    // allocator it records into.
    if (nodeMask > 1 || !isListType(type) || !allocator || allocatorOf(allocator)->type() != type)
        return E_INVALIDARG;
    // Without an output pointer the call only checks its arguments: S_FALSE says they passed, and
    // no list is created.
    if (!list)
        return S_FALSE;
    return handOut(CommandList::create(*this, type, *allocatorOf(allocator), initialState), riid, list);
}

HRESULT Device::CreateFence(UINT64 initialValue, D3D12_FENCE_FLAGS flags, REFIID riid, void** fence)
{
    if (flags != D3D12_FENCE_FLAG_NONE)
        return E_INVALIDARG;
    return handOut(Fence::create(*this, initialValue), riid, fence);
}

HRESULT Device::CreateHeap(const D3D12_HEAP_DESC* desc, REFIID riid, void** heap)
{
    if (!desc)
        return E_INVALIDARG;
    ComPointer<Heap> created;
    HRESULT result = Heap::create(*this, *desc, ~0u, created);
    return FAILED(result) ? result : handOut(created, riid, heap);
}

HRESULT Device::CreateCommittedResource(const D3D12_HEAP_PROPERTIES* heapProperties, D3D12_HEAP_FLAGS heapFlags,
    const D3D12_RESOURCE_DESC* desc, D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE*, REFIID riid,
    void** resource)
{
    if (!heapProperties || !desc)
        return E_INVALIDARG;
    ComPointer<Resource> created;
    HRESULT result = Resource::createCommitted(*this, *heapProperties, heapFlags, *desc, initialState, created);
    return FAILED(result) ? result : handOut(created, riid, resource);
}

HRESULT Device::CreatePlacedResource(ID3D12Heap* heap, UINT64 heapOffset, const D3D12_RESOURCE_DESC* desc,
    D3D12_RESOURCE_STATES initialState, const D3D12_CLEAR_VALUE*, REFIID riid, void** resource)
{
    if (!heap || !desc)
        return E_INVALIDARG;
    ComPointer<Resource> created;
    // The cast relies on the heap having been made by this implementation.
    HRESULT result = Resource::createPlaced(*this, *static_cast<Heap*>(heap), heapOffset, *desc, initialState, created);
    return FAILED(result) ? result : handOut(created, riid, resource);
}

D3D12_RESOURCE_ALLOCATION_INFO Device::GetResourceAllocationInfo(UINT, UINT count, const D3D12_RESOURCE_DESC* descs)
{
    // The failure answer is a size with all bits set and an alignment of 0. One bad description
    // makes the whole answer invalid.
    constexpr D3D12_RESOURCE_ALLOCATION_INFO invalid{std::numeric_limits<UINT64>::max(), 0};
    if (count == 0 || !descs)
        return invalid;
    D3D12_RESOURCE_ALLOCATION_INFO total{0, 0};
    for (UINT i = 0; i < count; ++i) {
        ResourceRequirements requirements;
        if (FAILED(resourceRequirements(*this, descs[i], requirements)))
            return invalid;
        total.Alignment = std::max(total.Alignment, requirements.info.Alignment);
        // Packs the resources in the order given, each start rounded up to its own alignment. For
        // 100 bytes at alignment 64 followed by 256 bytes at 128, the size goes 0, 100, then 128 +
        // 256 = 384, and the alignment ends as 128.
        total.SizeInBytes = alignUp(total.SizeInBytes, requirements.info.Alignment) + requirements.info.SizeInBytes;
    }
    return total;
}

void Device::GetCopyableFootprints(const D3D12_RESOURCE_DESC* desc, UINT firstSubresource, UINT subresourceCount,
    UINT64 baseOffset, D3D12_PLACED_SUBRESOURCE_FOOTPRINT* layouts, UINT* rowCounts, UINT64* rowSizes,
    UINT64* totalBytes)
{
    UINT64 total = 0;
    // A null description is treated like a failed computation: footprints stays empty and the loop
    // below writes the failure values.
    std::optional<std::vector<CopyableFootprint>> footprints =
        desc ? copyableFootprints(*desc, firstSubresource, subresourceCount, baseOffset, total) : std::nullopt;
    // Bad arguments fill every output with all bits set, so no caller reads a plausible size.
    for (UINT i = 0; i < subresourceCount; ++i) {
        bool known = footprints && i < footprints->size();
        // Each output array is optional, so a caller may ask for the total alone.
        if (layouts) {
            if (known) {
                layouts[i] = (*footprints)[i].layout;
            } else {
                layouts[i].Offset = std::numeric_limits<UINT64>::max();
                layouts[i].Footprint = {DXGI_FORMAT_UNKNOWN, ~0u, ~0u, ~0u, ~0u};
            }
        }
        if (rowCounts)
            rowCounts[i] = known ? (*footprints)[i].rowCount : ~0u;
        if (rowSizes)
            rowSizes[i] = known ? (*footprints)[i].rowSize : std::numeric_limits<UINT64>::max();
    }
    if (totalBytes)
        *totalBytes = footprints ? total : std::numeric_limits<UINT64>::max();
}

HRESULT Device::CheckFeatureSupport(D3D12_FEATURE feature, void* data, UINT dataSize)
{
    if (feature != D3D12_FEATURE_MULTISAMPLE_QUALITY_LEVELS)
        return E_INVALIDARG;
    if (!data || dataSize != sizeof(D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS))
        return E_INVALIDARG;
    auto& levels = *static_cast<D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS*>(data);
    // Zero levels is the answer for an unsupported combination. It is written first so that the
    // early returns below can report S_OK with it in place.
    levels.NumQualityLevels = 0;
    const FormatInfo* format = findFormat(levels.Format);
    if (!format || format->kind == FormatKind::Compressed || levels.SampleCount == 0 || levels.SampleCount > 64)
        return S_OK;
    // Vulkan offers one quality level for every sample count a format supports as an attachment.
    bool depth = format->kind != FormatKind::Color;
    VkImageUsageFlags usage = depth ? VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT : VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
    VkFormat vulkanFormat =
        depth ? resourceVulkanFormat(*format, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL) : format->vulkanFormat;
    VkImageFormatProperties properties;
    if (vkGetPhysicalDeviceImageFormatProperties(vulkan_->physicalDevice(), vulkanFormat, VK_IMAGE_TYPE_2D,
            VK_IMAGE_TILING_OPTIMAL, usage, 0, &properties) != VK_SUCCESS)
        return S_OK;
    // Vulkan's sample count flags equal the counts themselves, so 4 samples is bit 4. The
    // power-of-two test keeps mixed bits out: 3 & 2 is not 0, so 3 is refused, where the mask
    // alone would match it against the flags for 1 or 2 samples.
    bool powerOfTwo = (levels.SampleCount & (levels.SampleCount - 1)) == 0;
    if (powerOfTwo && (properties.sampleCounts & levels.SampleCount))
        levels.NumQualityLevels = 1;
    return S_OK;
}

} // namespace D3D12OnVulkan
