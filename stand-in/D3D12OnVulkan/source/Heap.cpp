/*
 * Backs a D3D12 heap with a single Vulkan memory allocation. heapMemoryNeeds turns heap properties
 * into required and preferred memory flags, and Heap::create combines them with the caller's mask
 * of allowed types to pick a memory type before it allocates. The index of that type is kept
 * because hostVisible looks it up to decide whether mapped may map the memory. The mapping is made
 * on first demand and ended by the destructor.
 */
#include "Heap.hpp"

#include "Device.hpp"
#include "VulkanStruct.hpp"

namespace D3D12OnVulkan {

// The result says whether needs may be used: a default, upload or readback heap that also names a
// CPU page property fills needs and still returns false. Only custom heaps choose their memory
// through that property, and they must name one.
bool heapMemoryNeeds(const D3D12_HEAP_PROPERTIES& properties, HeapMemoryNeeds& needs)
{
    constexpr VkMemoryPropertyFlags hostMemory =
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    D3D12_CPU_PAGE_PROPERTY page = properties.CPUPageProperty;
    switch (properties.Type) {
    case D3D12_HEAP_TYPE_DEFAULT:
        needs = {0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT};
        return page == D3D12_CPU_PAGE_PROPERTY_UNKNOWN;
    case D3D12_HEAP_TYPE_UPLOAD: needs = {hostMemory, 0}; return page == D3D12_CPU_PAGE_PROPERTY_UNKNOWN;
    case D3D12_HEAP_TYPE_READBACK:
        // Reading back wants cached memory; coherent memory keeps Map free of flushes.
        needs = {hostMemory, VK_MEMORY_PROPERTY_HOST_CACHED_BIT};
        return page == D3D12_CPU_PAGE_PROPERTY_UNKNOWN;
    case D3D12_HEAP_TYPE_CUSTOM:
        if (page == D3D12_CPU_PAGE_PROPERTY_NOT_AVAILABLE)
            needs = {0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT};
        else if (page == D3D12_CPU_PAGE_PROPERTY_WRITE_COMBINE)
            needs = {hostMemory, 0};
        else if (page == D3D12_CPU_PAGE_PROPERTY_WRITE_BACK)
            needs = {hostMemory, VK_MEMORY_PROPERTY_HOST_CACHED_BIT};
        else
            return false;
        return true;
    }
    return false;
}

Heap::Heap(Device& device, const D3D12_HEAP_DESC& desc) : device_(&device), desc_(desc)
{
}

HRESULT Heap::create(Device& device, const D3D12_HEAP_DESC& desc, std::uint32_t allowedTypes, ComPointer<Heap>& heap)
{
    HeapMemoryNeeds needs;
    if (desc.SizeInBytes == 0 || !heapMemoryNeeds(desc.Properties, needs))
        return E_INVALIDARG;
    if (desc.Alignment != 0 && desc.Alignment != D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT &&
        desc.Alignment != D3D12_DEFAULT_MSAA_RESOURCE_PLACEMENT_ALIGNMENT)
        return E_INVALIDARG;
    std::optional<std::uint32_t> type = device.vulkan().memoryType(allowedTypes, needs.required, needs.preferred);
    if (!type)
        return E_INVALIDARG;

    ComPointer<Heap> created = ComPointer<Heap>::adopt(new Heap(device, desc));
    // GetDesc returns this stored copy, so an alignment given as 0 is reported as the default one.
    if (created->desc_.Alignment == 0)
        created->desc_.Alignment = D3D12_DEFAULT_RESOURCE_PLACEMENT_ALIGNMENT;
    auto info = vulkanStruct<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
    info.allocationSize = desc.SizeInBytes;
    info.memoryTypeIndex = *type;
    if (vkAllocateMemory(device.vulkan().device(), &info, nullptr, &created->memory_) != VK_SUCCESS) {
        // Leaving here destroys created, and its destructor frees any handle that is not null.
        created->memory_ = VK_NULL_HANDLE;
        return E_OUTOFMEMORY;
    }
    created->memoryType_ = *type;
    heap = std::move(created);
    return S_OK;
}

Heap::~Heap()
{
    VkDevice vulkan = deviceOf(device_.get()).vulkan().device();
    if (mapped_)
        vkUnmapMemory(vulkan, memory_);
    if (memory_)
        vkFreeMemory(vulkan, memory_, nullptr);
}

bool Heap::hostVisible() const
{
    return deviceOf(device_.get()).vulkan().memoryProperties(memoryType_) & VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT;
}

std::byte* Heap::mapped()
{
    std::lock_guard lock(mapMutex_);
    // The lock lets one thread make the mapping, as Vulkan forbids mapping memory that is already
    // mapped. A failed attempt leaves mapped_ null, so the next call tries again.
    if (!mapped_ && hostVisible()) {
        void* pointer = nullptr;
        if (vkMapMemory(deviceOf(device_.get()).vulkan().device(), memory_, 0, VK_WHOLE_SIZE, 0, &pointer) ==
            VK_SUCCESS)
            mapped_ = static_cast<std::byte*>(pointer);
    }
    return mapped_;
}

} // namespace D3D12OnVulkan
